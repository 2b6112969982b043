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

CasinoWinnings::CasinoWinnings(SpinType type) : mType(type) {
    if (IsTenSpin()) {
        const CasinoRewards::TenSectors sectors = CasinoRewards::Spin10X();
        mSectors.assign(sectors.begin(), sectors.end());
    } else {
        mSectors = {CasinoRewards::RandomReward()};
        Track(FirstPrize());
    }
    DailyTaskManager::I().UpdateMissionProgress(DailyMission::Spin, int(mSectors.size()));
    GameData::I().AddCasinoSpinTime(int(mSectors.size()));
}

void CasinoWinnings::Pay(int multiplier, Action onClosed) {
    Grant(multiplier, SpinTypeToTrackingType(mType), ScreenIds::UIMenuCasino, true, std::move(onClosed));
}

// Analytics know this grant, and those of a ten-spin, by the screen as the reason and the spin as the location.
void CasinoWinnings::PayAfterFailedAd(Action onClosed) {
    Grant(1, ScreenIds::UIMenuCasino, SpinTypeToTrackingType(mType), true, std::move(onClosed));
}

void CasinoWinnings::OfferMultiple() {
    if (mPaid || mOffer) return;
    mOffer.emplace(FirstPrize().type, FirstPrize().amount(), ScreenIds::UIMenuCasino);
    mHold.reset();
}

std::vector<CasinoRewardConfig> CasinoWinnings::PayTen() {
    std::vector<CasinoRewardConfig> prizes;
    if (std::exchange(mPaid, true)) return prizes;
    mHold.reset();
    for (const int sector : mSectors) {
        const CasinoRewardConfig& prize = prizes.emplace_back(CasinoRewards::CurrentRewards()[sector]);
        GameData::I().ClaimReward(prize.type, prize.amount(), ScreenIds::UIMenuCasino, SpinTypeToTrackingType(mType),
                                  false);
        if (!prize.IsCurrency()) CasinoRewards::ReplaceSpentRewards();
        Track(prize);
    }
    return prizes;
}

bool CasinoWinnings::Settle() {
    if (mPaid) return false;
    if (IsTenSpin())
        PayTen();
    else
        Grant(1, SpinTypeToTrackingType(mType), ScreenIds::UIMenuCasino, false, {});
    return true;
}

void CasinoWinnings::Grant(int multiplier, const std::string& reason, const std::string& location, bool hasPopup,
                           Action onClosed) {
    if (std::exchange(mPaid, true)) return;
    mHold.reset();
    if (mOffer)
        return mOffer->Settle(SaturatedProduct(mOffer->Amount(), multiplier), reason, hasPopup, std::move(onClosed));
    const CasinoRewardConfig prize = FirstPrize();
    GameData::I().ClaimReward(prize.type, SaturatedProduct(prize.amount(), multiplier), reason, location, hasPopup,
                              std::move(onClosed));
    if (!prize.IsCurrency()) CasinoRewards::ReplaceSpentRewards();
}

void CasinoWinnings::Track(const CasinoRewardConfig& prize) const {
    DailyTaskManager& daily = DailyTaskManager::I();
    daily.SetCasinoSpinPerDay(Saturate(int64_t(daily.CasinoSpinPerDay()) + 1));
    GameTracking::TrackCasino(mType, daily.CasinoSpinPerDay(), std::string(EnumName(prize.type)), prize.amount());
}
