// GameData: the free offers with their cooldowns, and the promotion in which ads earn packs.
#include "data/modes/DailyTaskManager.h"
#include "data/packs/GameIAP.h"
#include "data/player/GameData.h"
#include "data/remote/GameRemoteConfig.h"
#include "framework/core/TimeServer.h"

void GameData::StartCooldown(SavedTime& next, int seconds) {
    Store(next.time, Utility::GetCurrentTime() + std::chrono::seconds(seconds));
}

// The leading `::` picks the free function; without it the member would be found instead. The end
// is stored only if it differs, so asking repeatedly does not mark the record for saving each
// time. `value()` needs a time to be present, which `PlayerRecord::Repair` sees to.
DateTime GameData::CooldownEnd(SavedTime& next, int seconds) {
    const DateTime end = ::CooldownEnd(next.time.value(), Utility::GetCurrentTime(), std::chrono::seconds(seconds));
    if (end != next.time) Store(next.time, end);
    return end;
}

void GameData::UseSpecialOffer(int hours) {
    Store(mSaveData.SpecialOfferTime.time, Utility::GetCurrentTime() + std::chrono::hours(hours));
}

// The free common chest is never added to the stored count. It is worked out at each call: none
// held and the cooldown over answers 1.
int GameData::GetFreeChestAmount(CharacterRarity rarity) {
    const int held = mSaveData.FreeChests.at(size_t(rarity));
    const bool refilled =
        rarity == CharacterRarity::Common && held <= 0 && NextChestTime() <= Utility::GetCurrentTime();
    return refilled ? 1 : held;
}

// The cooldown starts only when the last common chest goes. With 2 held, the first use leaves 1
// and starts nothing; the second leaves 0 and starts the day's wait.
void GameData::UseFreeChest(CharacterRarity rarity) {
    int& held = mSaveData.FreeChests.at(size_t(rarity));
    Count(held, -1);
    if (rarity != CharacterRarity::Common || held > 0) return;
    // The free chest is used while the count is already 0, so taking one away must not leave a
    // debt that swallows a later gift.
    held = 0;
    StartCooldown(mSaveData.NextFreeChestTime, FreeChestCooldownTime);
}

void GameData::AddCasinoSpinTime(int amount) {
    Count(mSaveData.CasinoSpinTime, amount);
    EventOnCasinoSpineUpdated.Raise();
}

void GameData::ClaimOneAdsGift() {
    Count(mSaveData.AdsGiftClaimed);
    EventOnAdsGiftClaimed.Raise();
}

// Moves the promotion from not started, to started, to ended. Both flags are in the record, so a
// restart neither begins it again nor revives it.
void GameData::RecheckAdPack() {
    const GameRemoteConfig& remote = GameRemoteConfig::I();
    AdsPackProgress& promo = mSaveData.PromoAdsPackProgress;
    if (!remote.AdsPackFeatureAvailable() || promo.ended) return;
    const DateTime now = TimeServer::CurrentDateTime();
    if (!promo.started) {
        if (DailyTaskManager::I().PlayedDay() < remote.AdsPackAvailableDay) return;
        // Written directly, so it relies on the `Store` of `started` right after it to mark the
        // record.
        promo.startTime = ToFileTime(now);
        Store(promo.started, true);
    }
    // Kept for the run, so a changed hour limit takes effect only at the next start.
    if (!mAdsPromoEndDate)
        mAdsPromoEndDate = FromFileTime(promo.startTime) + std::chrono::hours(remote.AdsPackHourLimit);
    if (now >= *mAdsPromoEndDate) Store(promo.ended, true);
}

// `RecheckAdPack` must have run first in this run, as it works out the end date; until then a
// default date stands in.
bool GameData::IsAdsPromoRunning() const {
    const AdsPackProgress& promo = mSaveData.PromoAdsPackProgress;
    return promo.started && !promo.ended && TimeServer::CurrentDateTime() < AdsPromoEndDate();
}

bool GameData::ClaimAdsPromoPack(Text packName, Text location) {
    GameIAP& packs = GameIAP::I();
    if (!packs.FindPackage(packName)) return false;
    if (packs.IsOwned(packName)) return true;
    const auto& prices = GameRemoteConfig::I().AdsPackPrice;
    const auto price = prices.find(packName);
    if (price == prices.end() || GetAdsPromoPackWatched(packName) < price->second) return false;
    // The count is used up by the claim, whatever it was: 5 watched at a price of 3 goes back to
    // 0, not to 2.
    Store(mSaveData.PromoAdsPackProgress.adsWatched[packName], 0);
    packs.UnlockPack(packName, location);
    return true;
}
