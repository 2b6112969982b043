/*
 * Turns one press of a spin button into drawn sectors, prizes and recorded offers, then settles
 * those offers when the wheel has stopped. The constructor draws and counts, so each paid press
 * needs an object of its own. Pay, PayAfterFailedAd and PayTen differ in multiplier, reason and
 * popup, but all go through Grant, which ignores an offer that is already settled. mPrizes and
 * mOffers share one index.
 */
#include "screens/menus/wheel/CasinoWinnings.h"

#include "app/GameTracking.h"
#include "app/ScreenIds.h"
#include "data/Saturate.h"
#include "data/modes/DailyTaskManager.h"
#include "data/player/GameData.h"

const char* CasinoWinnings::SpinTypeToTrackingType(SpinType type) {
    switch (type) {
        case SpinType::FreeSpin: return "casino_free";
        case SpinType::DiamondSpin: return "casino_diamond";
        case SpinType::VideoSpin: return "casino_ads";
        case SpinType::ZenniSpin: return "casino_coin";
    }
    return "casino_unknown";
}

// Analytics know a single spin's prize by the spin as the reason and the screen as the location, and those of a
// ten-spin the other way round.
CasinoWinnings::CasinoWinnings(SpinType type) : mType(type) {
    if (IsTenSpin()) {
        const CasinoRewards::TenSectors sectors = CasinoRewards::Spin10X();
        mSectors.assign(sectors.begin(), sectors.end());
    } else {
        mSectors = {CasinoRewards::RandomReward()};
    }
    mPrizes = CasinoRewards::PrizesOf(mSectors);
    const std::string reason = IsTenSpin() ? ScreenIds::UIMenuCasino : SpinTypeToTrackingType(type);
    const std::string location = IsTenSpin() ? SpinTypeToTrackingType(type) : ScreenIds::UIMenuCasino;
    for (const CasinoRewardConfig& prize : mPrizes)
        mOffers.push_back(OfferedReward::Record(
            {.Type = prize.type, .Amount = prize.amount(), .Reason = reason, .Location = location}));
    // A ten-spin is not tracked here: PayTen tracks its prizes one by one as it pays them.
    if (!IsTenSpin()) Track(FirstPrize());
    DailyTaskManager::I().UpdateMissionProgress(DailyMission::Spin, int(mSectors.size()));
    GameData::I().AddCasinoSpinTime(int(mSectors.size()));
}

void CasinoWinnings::Pay(int multiplier, Action onClosed) {
    Grant(0, multiplier, SpinTypeToTrackingType(mType), true, std::move(onClosed));
}

void CasinoWinnings::PayAfterFailedAd(Action onClosed) {
    Grant(0, 1, ScreenIds::UIMenuCasino, true, std::move(onClosed));
}

std::vector<CasinoRewardConfig> CasinoWinnings::PayTen() {
    // The loop settles the last offer last, so once that one is closed all ten are paid, and a
    // second call returns an empty list and tracks nothing.
    if (!mOffers.back()->IsOpen()) return {};
    for (size_t index = 0; index < mPrizes.size(); ++index) {
        Grant(index, 1, ScreenIds::UIMenuCasino, false, {});
        Track(mPrizes[index]);
    }
    return mPrizes;
}

void CasinoWinnings::Grant(size_t index, int multiplier, const std::string& reason, bool hasPopup, Action onClosed) {
    OfferedReward& offer = *mOffers.at(index);
    if (!offer.IsOpen()) return;
    offer.Settle(offer.Multiplied(multiplier), reason, hasPopup, std::move(onClosed));
    if (!mPrizes[index].IsCurrency()) CasinoRewards::ReplaceSpentRewards();
}

void CasinoWinnings::Track(const CasinoRewardConfig& prize) const {
    DailyTaskManager& daily = DailyTaskManager::I();
    // The sum is taken in 64 bits, so a count at the int limit does not overflow before Saturate
    // sees it. TrackCasino below reads the raised count, which includes this spin.
    daily.SetCasinoSpinPerDay(Saturate(int64_t(daily.CasinoSpinPerDay()) + 1));
    GameTracking::TrackCasino(mType, daily.CasinoSpinPerDay(), std::string(EnumName(prize.type)), prize.amount());
}
