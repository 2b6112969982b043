/*
 * Decides what a pack's rewards do to the player's data and which packs count as owned. A taken
 * pack passes through the base class, which hands back each reward to HandleReward, while a pack
 * earned by ads goes straight to UnlockPack; both end in Grant, with a Source that tells how the
 * pack came. Ownership is a cached answer in IAPPackOwnedList, rebuilt by UpdateOwnedPack, so it
 * describes the moment of the last rebuild. First-take bonuses and purchase counts must be read
 * before the grant changes them.
 */
#include "data/packs/GameIAP.h"

#include "app/GameTracking.h"
#include "app/GlobalInfo.h"
#include "data/player/GameData.h"
#include "data/remote/GameRemoteConfig.h"
#include "data/tables/ConfigDataManager.h"
#include "engine/base/Log.h"
#include "framework/ads/AdsManager.h"
#include "framework/ui/CanvasManager.h"

REGISTER_COMPONENT(GameIAP);

namespace {

constexpr float OwnedPackCheckDelay = 3;
// Far beyond the cap, so that the boosters end up permanent whatever was held.
constexpr int BoosterPackAmount = 9999999;

struct Discount {
    std::string_view packName;
    int percent;
};

// A pack missing from this table has no discount. Each percentage must stay below 100, because
// GetFakePrice divides by what is left of 100.
constexpr Discount Discounts[]{
    {GameIAP::UNIVERSE_Pack, 70}, {GameIAP::REVENGER_Pack, 50}, {GameIAP::CIVIL_Pack, 40},  {GameIAP::DC_Pack, 50},
    {GameIAP::ENDGAME_Pack, 40},  {GameIAP::SUPER_Pack, 50},    {GameIAP::GOLDEN_Pack, 30}, {GameIAP::COMMON_Pack, 50},
    {GameIAP::THUNDER_Pack, 30},  {GameIAP::STARTER_Pack, 50},  {GameIAP::SWEET_Pack, 50},
};

// The currency is credited before the popup opens, so the popup gets an empty action and the
// payment does not hang on its being closed.
void PayWithPopup(RewardType currency, int amount, const std::string& reason) {
    GameData::I().AddCurrency(currency, amount, reason);
    CanvasManager::Push(GlobalInfo::UIPopupReward, {currency, amount, Action()});
}

// Fighters marked COMING_SOON or FUSION are passed over; otherwise a single one of them would keep
// the universal pack from counting as owned.
bool HasEveryFighter() {
    return std::ranges::all_of(*ConfigDataManager::availableFighters, [](int id) {
        const CurrencyType route = ConfigDataManager::Fighter(id).price_type;
        return route == CurrencyType::COMING_SOON || route == CurrencyType::FUSION ||
               GameData::I().IsUnlockedFighter(id);
    });
}

}  // namespace

void PackRecord::Fields(FieldList& fields) {
    fields.Add("FirstPurchaseBonus", FirstPurchaseBonus);
    fields.Add("DoubleGold", DoubleGold);
    fields.Add("DoubleGold2Hrs", DoubleGold2Hrs);
    fields.Add("DoubleDiamond", DoubleDiamond);
    fields.Add("DoubleDiamond2Hrs", DoubleDiamond2Hrs);
    fields.Add("RemoveAdsOffer", RemoveAdsOffer);
    fields.Add("PurchaseTime", PurchaseTime);
}

void GameIAP::Awake() {
    IAPManager::Awake();
    // The first rebuild of the list is put off; until some rebuild has run, IsOwned answers false
    // for each pack.
    After(OwnedPackCheckDelay, [this] { UpdateOwnedPack(); });
}

bool GameIAP::TakePack(Text packName, CallbackDelegate callback, Text location) {
    // The list may be behind: a pack's last fighter can also be won or bought.
    UpdateOwnedPack();
    if (!IsOwned(packName)) return IAPManager::TakePack(packName, std::move(callback), location);
    // Calling an empty std::function throws, hence the test.
    if (callback) callback(false, packName);
    return false;
}

// The order matters: the tracking, the count and the bonus all need the state before the grant,
// and the base call at the end hands out the rewards and refreshes the owned packs.
void GameIAP::OnPurchaseSucceededEvent(Text packageId) {
    const ActivePackageInfo* group = PackageIdentifierToActivePackage(packageId);
    if (!group) return;
    GameData& player = GameData::I();
    // Sent ahead of the count and the rewards, so the figures are those the player had when taking
    // the pack.
    if (mPurchaseLocation != LaunchLocation)
        GameTracking::TrackIAPProgress(packageId, mSaveData.PurchaseTime, player.GetStoryModeProgress(),
                                       player.GetSoftCurrency(), player.GetHardCurrency());
    // A consumable pack is never marked as owned by UpdateOwnedPack, so each take of it adds one.
    Count(mSaveData.PurchaseTime, IsOwned(group->Name()) ? 0 : 1);
    // Must come before PurchasePackage, which counts the take: the bonus requires a count of zero.
    // HandleReward reads the flag later, for each reward of this pack.
    mDoubleCurrency = HasFirstTakeBonus(group->Name());
    player.PurchasePackage(group->Name());
    IAPManager::OnPurchaseSucceededEvent(packageId);
}

void GameIAP::HandleReward(Text rewardName, int rewardAmount) {
    GameData& player = GameData::I();
    const Source source{"iap", FighterUnlockReason::IAP_PACK, mPurchaseLocation, mDoubleCurrency};
    // The fighter comes from the player's last single-fighter choice and not from the reward's
    // amount, so this name is dealt with here and Grant does not know it.
    if (rewardName == Reward_SingleFighter)
        player.UnlockFighter(player.GetLastBuySingleFighter(), FighterUnlockReason::IAP_SINGLE, source.location);
    else if (!Grant(rewardName, rewardAmount, source))
        Log::Error("[IAPManager] UnHandle Reward");
}

void GameIAP::UnlockPack(Text packName, Text location) {
    const PackageInfo* package = FindPackage(packName);
    if (!package) return;
    // Worked out once, before PurchasePackage, so that all rewards of the pack share the same
    // answer.
    const Source source{GameTracking::ADSPACK_PARAM, FighterUnlockReason::ADS, location, HasFirstTakeBonus(packName)};
    for (const RewardInfo& reward : package->Rewards) Grant(reward.Name, reward.Amount, source);
    GameData::I().PurchasePackage(packName);
    GameTracking::TrackAdsPack(packName);
    // Comes last so that the rebuilt list already reflects the rewards granted above.
    OnIAPPackRefreshed();
}

bool GameIAP::Grant(Text rewardName, int amount, const Source& source) {
    GameData& player = GameData::I();
    if (rewardName == Reward_Gold || rewardName == Reward_Diamond) {
        // The two multipliers combine: 100 gold becomes 200 under the remove-ads offer, and a
        // first take multiplies that again by IAPBonusMultiplier. The product saturates instead of
        // overflowing.
        const int multiplier = (source.doubleCurrency ? GlobalInfo::IAPBonusMultiplier : 1) * OfferMultiplier();
        PayWithPopup(rewardName == Reward_Gold ? RewardType::ZENIE : RewardType::DIAMOND,
                     SaturatedProduct(amount, multiplier), source.reason);
    } else if (rewardName == Reward_Character || rewardName == Reward_Universal) {
        // Here the amount is a fighter id. An id that is unknown or already unlocked changes
        // nothing, and the reward still counts as handled.
        player.UnlockFighter(amount, source.unlockReason, source.location);
    } else if (rewardName == Reward_RemoveAds) {
        AdsManager::I().PurchaseRemoveAds();
    } else if (rewardName == Reward_RemoveAds02) {
        ExternalPurchaseRemoveAdsOffer();
        // The diamonds come from the remote configuration; the reward's own amount is not used,
        // and neither multiplier applies.
        PayWithPopup(RewardType::DIAMOND, GameRemoteConfig::I().CurrentPriceDiamondPackRemoveAdsOffer(), source.reason);
    } else if (rewardName == Reward_DoubleGold) {
        ExternalPurchaseDoubleGold();
    } else if (rewardName == Reward_DoubleDiamond) {
        ExternalPurchaseDoubleDiamond();
    } else if (rewardName == Reward_BoosterPack) {
        for (const BoosterType booster : {BoosterType::POWER, BoosterType::HP, BoosterType::KI})
            player.GainBooster(booster, BoosterPackAmount);
    } else {
        return false;
    }
    return true;
}

void GameIAP::TrackPurchase(Text packageId, Text location) {
    const ActivePackageInfo* group = PackageIdentifierToActivePackage(packageId);
    // The base calls this before its own refresh, so a pack bought for the first time still reads
    // as not owned and is reported.
    if (group && !IsOwned(group->Name())) IAPManager::TrackPurchase(packageId, location);
}

void GameIAP::OnIAPPackRefreshed() {
    UpdateOwnedPack();
    IAPManager::OnIAPPackRefreshed();
}

// The key is the group's name, but the rewards examined are those of its current package, so
// switching the variant can change the answer. A non-consumable package without rewards counts as
// owned, since all_of is true for an empty list.
void GameIAP::UpdateOwnedPack() {
    const auto isClaimed = [this](const RewardInfo& reward) { return IsRewardClaimed(reward.Name, reward.Amount); };
    for (const ActivePackageInfo& group : ActivePackages()) {
        const PackageInfo& package = group.CurrentActivePackage();
        IAPPackOwnedList[group.Name()] =
            package.Type == eProductType::NonConsumable && std::ranges::all_of(package.Rewards, isClaimed);
    }
}

bool GameIAP::IsOwned(std::string_view packName) const {
    // Looked up with find, as the index operator would add an entry for an unknown name and cannot
    // be used on a const map.
    const auto entry = IAPPackOwnedList.find(packName);
    return entry != IAPPackOwnedList.end() && entry->second;
}

// Gold, diamonds and unknown names fall through to the last line and give false, so a pack that
// holds any currency is not owned and can be taken again.
bool GameIAP::IsRewardClaimed(Text rewardName, int value) const {
    if (rewardName == Reward_Character || rewardName == Reward_SingleFighter)
        return GameData::I().IsUnlockedFighter(value);
    if (rewardName == Reward_Universal) return HasEveryFighter();
    if (rewardName == Reward_RemoveAds) return AdsManager::I().IsAdsRemoved();
    if (rewardName == Reward_RemoveAds02) return IsRemoveAdsOffer();
    if (rewardName == Reward_DoubleGold) return IsDoubleGold();
    if (rewardName == Reward_DoubleDiamond) return IsDoubleDiamond();
    // POWER answers for all three boosters, because Grant raises them by the same amount.
    return rewardName == Reward_BoosterPack && GameData::I().IsPermanentBooster(BoosterType::POWER);
}

bool GameIAP::HasFirstTakeBonus(Text packName) const {
    const PackageInfo* package = FindPackage(packName);
    if (!package || GameData::I().GetPurchaseTime(packName) > 0) return false;
    const std::string& name = package->PackageName;
    // A match on part of the name: "goldpack1" and "diamondpack2" qualify, while "goldenpack" and
    // "x2gold" do not.
    return name.find("goldpack") != name.npos || name.find("diamondpack") != name.npos;
}

bool GameIAP::IsRemoveAdsOffer() const {
    return HasTakenRemoveAdsOffer() || GameRemoteConfig::I().IsAdsRemovedAdsOffer();
}

void GameIAP::ExternalPurchaseRemoveAdsOffer() {
    Store(mSaveData.RemoveAdsOffer, true);
    *GameRemoteConfig::BreakCheckTime = true;
}

int GameIAP::GetPackPercentOff(std::string_view packName) {
    const auto discount = std::ranges::find(Discounts, packName, &Discount::packName);
    return discount == std::end(Discounts) ? 0 : discount->percent;
}

float GameIAP::GetFakePrice(std::string_view packName) const {
    const PackageInfo* package = FindPackage(packName);
    if (!package) return 0;
    // In whole cents first: 19.99 * 100 is a hair below 1999, and would be cut to 1998.
    const double cents = std::round(package->Price * 100);
    // Works back from the discounted price: 19.99 at 30 percent off is 1999 * 100 / 70 = 2855.71,
    // cut to 2855 and shown as 28.55. Without a discount the price comes back unchanged.
    return float(std::trunc(cents * 100 / (100 - GetPackPercentOff(packName))) / 100);
}
