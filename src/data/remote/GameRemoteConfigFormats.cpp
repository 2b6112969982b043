// GameRemoteConfig: the formats of the remote texts, all of them lists separated by ";".
#include <numeric>

#include "data/remote/GameRemoteConfig.h"
#include "data/remote/NumberText.h"
#include "data/tables/ConfigDataManager.h"

namespace {

// The items of a text. One past the end is empty, which is no number.
class Items {
public:
    explicit Items(std::string_view text) : mItems(Utility::Split(text, ';')) {}

    size_t Count() const { return mItems.size(); }
    std::string_view operator[](size_t index) const { return index < Count() ? mItems[index] : std::string_view(); }

private:
    // Owns the pieces, so the views from operator[] are valid only while this object lives.
    std::vector<std::string> mItems;
};

// Checks all three parts before touching the record, so a fighter never gets a new route with an
// old price. -1 marks a price that is no number and an unknown id; a price of 0 is allowed. If an
// id comes twice, the later triple wins.
void SetFighterPrice(std::string_view idText, std::string_view routeText, std::string_view priceText) {
    const std::optional<int> id = ParseInteger(idText);
    const CurrencyType route = ParseEnum<CurrencyType>(routeText).value_or(CurrencyType::Invalid);
    const int price = ParseInteger(priceText).value_or(-1);
    const int index = id ? ConfigDataManager::configFighter->GetRecordIndex(*id) : -1;
    if (index < 0 || price < 0 || route == CurrencyType::Invalid || route == CurrencyType::NUM) return;
    ConfigFighterRecord& fighter = ConfigDataManager::configFighter->records[index];
    fighter.price_type = route;
    fighter.unlock_price = price;
    fighter.UpdateUIInfo(index);
    fighter.UpdateUIInfoRank(index);
}

}  // namespace

bool GameRemoteConfig::GetStrStatus(std::string_view text) {
    return text == "on" || text == "On" || text == "ON" || text == "oN";
}

// "true;1.5"
void GameRemoteConfig::GetValueAdsTimeCounter(std::string_view text) {
    const Items items(text);
    // A missing or out-of-range number rejects the whole text: "false;12" does not even switch the
    // count off, because 12 is above the limit of 10.
    const std::optional<float> seconds = AdsTimeCounterRange.Within(ParseDecimal(items[1]));
    if (!seconds) return;
    IsAdsTimeCounter = items[0] == "true";
    TimeAdsCounter = *seconds;
}

// "true;3"
void GameRemoteConfig::GetValueUnlockTournament(std::string_view text) {
    const Items items(text);
    const std::optional<int> level = ParseInteger(items[1]);
    if (!level) return;
    // Only the exact word "true" switches it on; "True" or "on" reads as off.
    IsUnlockTournament = items[0] == "true";
    levelUnlockTournament = *level;
}

// "100;300;500"
void GameRemoteConfig::GetValuePackRemoveAdsOfferDiamond(std::string_view text) {
    if (const auto amounts = ParseIntegers(text, 0)) PriceDiamondPackRemoveAdsOffer = *amounts;
}

// "status;On;5"
void GameRemoteConfig::GetValueShowButton2HrsAdsOffer(std::string_view text) {
    const Items items(text);
    // The first item is a label that is not checked; the state is the second and the index the
    // third.
    const std::optional<int> index = ParseInteger(items[2]);
    if (!index) return;
    StatusShowButton2HrsAdsOffer = GetStrStatus(items[1]);
    IndexShowButton2HrsAdsOffer = *index;
}

// "status;On"
void GameRemoteConfig::GetValueShowButtonRewardNoAdsFirstMatch(std::string_view text) {
    // The count is tested because a lone "status" would otherwise read as off.
    if (const Items items(text); items.Count() >= 2) StatusShowButtonRewardNoAdsFirstMatch = GetStrStatus(items[1]);
}

// A chance for each of the wheel's sectors.
void GameRemoteConfig::ReadCasinoRate(std::string_view text) {
    // Takes its size from CasinoRate, so the number of chances demanded below follows the member's
    // type.
    decltype(CasinoRate)::value_type rates{};
    const std::optional<std::vector<int>> chances = ParseIntegers(text, 0);
    if (!chances || chances->size() != rates.size()) return;
    // Summed in 64 bits, so eight large values can't wrap round to the right total. Eight chances
    // of 12500 make 100000 and pass; any other total leaves the previous rates in force.
    if (std::accumulate(chances->begin(), chances->end(), int64_t(0)) != ChanceScale) return;
    std::ranges::copy(*chances, rates.begin());
    CasinoRate = rates;
}

// Triples of a fighter's id, route and price: "5;DIAMOND;300;6;ZENIE;900". A bad triple is skipped.
bool GameRemoteConfig::UpdateCharacterPriceV2(std::string_view text) {
    const Items items(text);
    // The test for zero is needed because 0 is also a multiple of 3. Seven items reject the whole
    // text, since there is no telling which triple is broken.
    if (items.Count() == 0 || items.Count() % 3 != 0) return false;
    for (size_t i = 0; i < items.Count(); i += 3) SetFighterPrice(items[i], items[i + 1], items[i + 2]);
    // Runs once after the whole list, even if every triple was skipped.
    ConfigDataManager::UpdateCharacterType();
    return true;
}

// The first day, the hours, then pairs of a pack and its ads: "3;48;starterpack;10". No text means no promotion.
bool GameRemoteConfig::UpdateAdsPackData(std::string_view text) {
    if (text.empty()) {
        // The empty table is what marks the promotion as absent; the day and hours keep their old
        // values.
        AdsPackPrice.clear();
        return true;
    }
    const Items items(text);
    const std::optional<int> day = AdsPackDayRange.Within(ParseInteger(items[0]));
    const std::optional<int> hours = AdsPackHourRange.Within(ParseInteger(items[1]));
    std::map<std::string, int> prices;
    for (size_t i = 2; i < items.Count(); i += 2) {
        // A name without a number, as in "3;48;starterpack", reads an empty item here and rejects
        // the text. Unlike the fighters' prices, one bad pair spoils the whole list.
        const int ads = ParseInteger(items[i + 1]).value_or(-1);
        if (ads < 0) return false;
        prices[std::string(items[i])] = ads;
    }
    if (!day || !hours || prices.empty()) return false;
    // Assigned only after every check, so a false return leaves the earlier promotion whole.
    AdsPackAvailableDay = *day;
    AdsPackHourLimit = *hours;
    AdsPackPrice = std::move(prices);
    return true;
}
