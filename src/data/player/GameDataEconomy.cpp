// GameData: currencies, boosters and the granting of rewards.
#include "app/GameTracking.h"
#include "app/GlobalInfo.h"
#include "data/packs/GameIAP.h"
#include "data/player/GameData.h"
#include "engine/base/Log.h"
#include "framework/ads/AdsManager.h"
#include "framework/ui/CanvasManager.h"

namespace {

// The `amount` of a CUSTOM reward is a code, not a quantity. This one removes the ads; a CUSTOM
// reward with another code grants nothing.
constexpr int RemoveAdsCode = 1;

void RaiseBalanceChanged(RewardType currency) {
    (currency == RewardType::ZENIE ? GameData::EventOnSoftCurrencyChanged : GameData::EventOnHardCurrencyChanged)
        .Raise();
}

// Only the start of the location counts, and case matters: "story_3" gives REWARD, while "Story_3"
// falls through to FREE.
FighterUnlockReason UnlockReasonAt(std::string_view location) {
    for (const char* prefix : {"casino", "dailyreward", "story", "tournament", "Ads Random", "totalads"})
        if (location.starts_with(prefix)) return FighterUnlockReason::REWARD;
    return FighterUnlockReason::FREE;
}

}  // namespace

// Every type but ZENIE answers the diamond balance, so callers pass only the two currencies. The
// reference leads into the record itself.
int& GameData::Balance(RewardType currency) {
    return currency == RewardType::ZENIE ? mSaveData.SoftCurrency : mSaveData.HardCurrency;
}

void GameData::AddCurrency(RewardType currency, int amount, Text reason) { Earn(currency, amount, reason); }

// The balance changes before the event is raised, so a listener that reads it back sees the new
// value.
void GameData::Earn(RewardType currency, int amount, Text reason) {
    Count(Balance(currency), amount);
    TrackingManager::I().FirebaseEarnVirtualCurrency(std::string(EnumName(currency)), amount, reason);
    RaiseBalanceChanged(currency);
}

bool GameData::UseCurrency(RewardType currency, int amount, Text reason) {
    // With 50 held and 80 asked, nothing is taken and the store opens. With 80 held the spend goes
    // through and leaves 0.
    if (Balance(currency) < amount) {
        CanvasManager::Push(currency == RewardType::ZENIE ? GlobalInfo::UIPopupGoldIAP : GlobalInfo::UIPopupDiamondIAP);
        return false;
    }
    // Widened before the minus sign, because negating the lowest int would overflow.
    Count(Balance(currency), -int64_t(amount));
    TrackingManager::I().FirebaseSpendVirtualCurrency(std::string(EnumName(currency)), amount, reason);
    RaiseBalanceChanged(currency);
    return true;
}

void GameData::ClaimReward(RewardType type, int amount, Text reason, Text location, bool hasPopup, Action callback) {
    PresentReward(type, GrantReward(type, amount, reason, location), hasPopup, std::move(callback));
}

// `amount` is a quantity for currencies and boosters, a fighter's id for CHARACTER and a code for
// CUSTOM. That is why only the currencies are multiplied.
std::optional<int> GameData::GrantReward(RewardType type, int amount, Text reason, Text location) {
    switch (type) {
        case RewardType::ZENIE:
        case RewardType::DIAMOND:
            // The multiplied amount is both earned and answered, so the popup shows what was
            // really added: 100 with a multiplier of 2 earns and shows 200.
            amount = SaturatedProduct(amount, GameIAP::I().OfferMultiplier());
            if (amount <= 0) return {};
            Earn(type, amount, reason);
            break;
        case RewardType::CHARACTER: UnlockFighter(amount, UnlockReasonAt(location), location); break;
        case RewardType::CUSTOM:
            if (amount == RemoveAdsCode) AdsManager::I().PurchaseRemoveAds();
            return {};
        case RewardType::HPBOOST: GainBooster(BoosterType::HP, amount); break;
        case RewardType::DMGBOOST: GainBooster(BoosterType::POWER, amount); break;
        case RewardType::KIBOOST: GainBooster(BoosterType::KI, amount); break;
        default: Log::Error("Unsupport reward");
    }
    return amount;
}

void GameData::PresentReward(RewardType type, std::optional<int> shown, bool hasPopup, Action callback) {
    if (hasPopup && shown)
        CanvasManager::Push(GlobalInfo::UIPopupReward, {type, *shown, std::move(callback)});
    else if (callback)
        callback();
}

int GameData::RecordPendingReward(PendingReward reward) {
    std::vector<PendingReward>& pending = mSaveData.PendingRewards;
    // Never one given before in the run, which an offer that ended may still name.
    reward.Id = mNextPendingId;
    // Whatever id the caller passed is replaced. After a restart the counter is 1 again; with ids
    // 4 and 7 still held, the new reward gets 8 and the counter moves to 9. Taking 8 does not free
    // its number within the run.
    for (const PendingReward& held : pending) reward.Id = std::max(reward.Id, held.Id + 1);
    mNextPendingId = reward.Id + 1;
    pending.push_back(std::move(reward));
    DataChanged = true;
    return pending.back().Id;
}

std::optional<PendingReward> GameData::TakePendingReward(int id) {
    std::vector<PendingReward>& pending = mSaveData.PendingRewards;
    const auto found = std::ranges::find(pending, id, &PendingReward::Id);
    if (found == pending.end()) return {};
    // Moved out first, since erasing invalidates `found`.
    PendingReward taken = std::move(*found);
    pending.erase(found);
    DataChanged = true;
    return taken;
}

void GameData::GainBooster(BoosterType type, int amount) {
    int& held = mSaveData.BoosterNum.at(size_t(type));
    Count(held, amount);
    // The cap is the permanent mark itself: 999990 held plus 20 ends at 999999, which from then on
    // counts as permanent.
    held = std::min(held, PermanentBoosterCount);
}

void GameData::UseBooster(BoosterType type) {
    // A booster already on, or permanent, costs nothing more. This call also checks the range of
    // `type`, on which the unchecked indexing below relies.
    if (IsBoosterEnabled(type)) return;
    Count(mSaveData.BoosterNum[size_t(type)], -1);
    mBoosterStates[size_t(type)] = true;
}
