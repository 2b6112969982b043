/*
 * Runs a spin from payment to prize. A button's handler takes the price, RequestSpin creates the
 * winnings and gives their first sector to the wheel, OnWheelStopped unlocks the input, and
 * GetReward pays or offers the prize according to its kind. The outcome is therefore settled
 * before the wheel moves, and the animation only shows it. mIsSpinning and the global input lock
 * go up together and come down together, and the buttons bound here act only while both are down.
 */
#include "screens/menus/wheel/CasinoMenu.h"

#include <fmt/format.h>

#include "app/GlobalInfo.h"
#include "app/RewardedAds.h"
#include "data/modes/DailyTaskManager.h"
#include "data/player/GameData.h"
#include "engine/ui/Text.h"
#include "framework/ads/AdsManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/CanvasManager.h"
#include "screens/battle/tutorial/MenuTutorial.h"
#include "screens/menus/common/MenuButtons.h"
#include "screens/menus/common/WatchAd.h"
#include "screens/menus/wheel/CasinoMilestones.h"
#include "screens/menus/wheel/CasinoWheel.h"
#include "screens/menus/wheel/CasinoWinnings.h"
#include "screens/store/EffectTimeCounterAds.h"

REGISTER_COMPONENT(CasinoMenu);

namespace {

constexpr float SpinSeconds = 8;
constexpr float TenSpinSeconds = 3;
// Between the wheel's stop and its prize.
constexpr float RewardDelay = 0.2f;

}  // namespace

void CasinoMenu::Fields(FieldList& fields) {
    BaseUIMenu::Fields(fields);
    fields.Add("Wheel", Wheel);
    fields.Add("Milestones", Milestones);
    fields.Add("BackButton", BackButton);
    fields.Add("FreeButton", FreeButton);
    fields.Add("SoftCurrencyButton", SoftCurrencyButton);
    fields.Add("HardCurrencyButton", HardCurrencyButton);
    fields.Add("AdsButton", AdsButton);
    fields.Add("SoftCurrencyPrice", SoftCurrencyPrice);
    fields.Add("HardCurrencyPrice", HardCurrencyPrice);
    fields.Add("FreeCountdown", FreeCountdown);
    fields.Add("LoadingIconAds", LoadingIconAds);
}

void CasinoMenu::Awake() {
    SoftCurrencyPrice->SetText(fmt::format("{} {}", CasinoSpinCost, GlobalInfo::IconGold0));
    HardCurrencyPrice->SetText(fmt::format("{} {}", CasinoSpin10XCost, GlobalInfo::IconDiamond1));
    BindWhileIdle(*BackButton, [this] { Back(); });
    BindWhileIdle(*FreeButton, [this] { Free(); });
    BindWhileIdle(*SoftCurrencyButton, [this] { SoftCurrency(); });
    BindWhileIdle(*HardCurrencyButton, [this] { HardCurrency(); });
    BindWhileIdle(*AdsButton, [this] { OnClickAds(); });
    // The claim button belongs to the milestone bar but is bound here, so that it obeys the same
    // idle gate as the others.
    BindWhileIdle(*Milestones->SpecialRewardClaimButton, [this] { Milestones->Claim(); });
}

void CasinoMenu::Init(const ScreenParams&) {
    MenuTutorial::Offer(*this, eTutorialUIStep::CasinoSpin);
    AudioManager::I().PlayMusic(MusicIndex::MAIN);
    UpdateReward();
    UpdateButtons();
    Milestones->Refresh();
}

void CasinoMenu::HandleSafeChoice() { BackButton->Press(); }

// Both flags are read at each press and not when binding, so a button stays visible but does
// nothing during a spin or while something else holds the input lock.
void CasinoMenu::BindWhileIdle(Button& button, Action handler) {
    button.onClick.Subscribe(this, [this, handler = std::move(handler)] {
        if (!mIsSpinning && !*GlobalInfo::IsLockInput) handler();
    });
}

// Runs from Update as well as after a spin request, so the free button takes the gold button's
// place without any event when the wait reaches zero.
void CasinoMenu::UpdateButtons() {
    const std::chrono::duration<float> wait = GameData::I().NextCasinoTime() - Utility::GetCurrentTime();
    const bool isFree = wait.count() <= 0;
    FreeButton->SetActive(isFree);
    SoftCurrencyButton->SetActive(!isFree);
    FreeCountdown->SetActive(!isFree);
    if (!isFree) FreeCountdown->SetText("Free on " + Utility::TimeFormat(wait.count()));
}

void CasinoMenu::UpdateReward() {
    // This comes before Paint, which reads the table that it changes and may even be switched to
    // the other table by it.
    CasinoRewards::ReplaceSpentRewards();
    Wheel->Paint();
}

void CasinoMenu::Back() {
    PlayMenuSound(MenuSoundIndex::BACK);
    Pop();
}

void CasinoMenu::Free() {
    PlayMenuSound(MenuSoundIndex::CLICK);
    // The cooldown is not checked here, because UpdateButtons keeps this button hidden until the
    // wait is over.
    GameData::I().UseFreeCasino();
    RequestSpin(SpinType::FreeSpin);
}

void CasinoMenu::SoftCurrency() {
    // The price is taken before the spin is requested, and a refused payment leaves without
    // touching the wheel.
    if (!GameData::I().UseSoftCurrency(CasinoSpinCost, "spin")) return;
    PlayMenuSound(MenuSoundIndex::CLICK);
    RequestSpin(SpinType::ZenniSpin);
}

void CasinoMenu::HardCurrency() {
    if (!GameData::I().UseHardCurrency(CasinoSpin10XCost, "spin10x")) return;
    PlayMenuSound(MenuSoundIndex::CLICK);
    RequestSpin(SpinType::DiamondSpin);
}

void CasinoMenu::OnClickAds() {
    PlayMenuSound(MenuSoundIndex::CLICK);
    WatchAd(*this, LoadingIconAds,
            {.location = UIIdentifier, .itemType = "VideoSpin", .placement = "casino", .onEarned = [this] {
                 RequestSpin(SpinType::VideoSpin);
             }});
}

void CasinoMenu::RequestSpin(SpinType type) {
    // An earned ad calls in here without passing BindWhileIdle, so a spin that is still turning
    // has to be ended before its state is overwritten.
    Interrupt();
    // The player may have bought a prize, or a perk that doubles them, from the top bar.
    UpdateReward();
    // Created once the table is up to date and before the wheel starts, since Spin must be told
    // the sector to stop on.
    mWinnings = std::make_shared<CasinoWinnings>(type);
    *GlobalInfo::IsLockInput = mIsSpinning = true;
    UpdateButtons();
    Milestones->Refresh();
    // When the screen is not live the wheel is not started and no stop would lift the lock just
    // raised, so Interrupt lifts it at once.
    if (IsLive())
        Wheel->Spin(mWinnings->FirstSector(), mWinnings->IsTenSpin() ? TenSpinSeconds : SpinSeconds,
                    [this] { OnWheelStopped(); });
    else
        Interrupt();
}

void CasinoMenu::OnWheelStopped() {
    // The lock holds through the delay, so no button of this screen can begin another spin between
    // the wheel's stop and its prize.
    After(mWinnings->IsTenSpin() ? 0 : RewardDelay, [this] {
        *GlobalInfo::IsLockInput = mIsSpinning = false;
        GetReward();
    });
}

void CasinoMenu::GetReward() {
    const CasinoRewardConfig prize = mWinnings->FirstPrize();
    // The ten-spin is tested first, because its first prize alone would otherwise send all ten
    // down a branch meant for a single prize.
    if (mWinnings->IsTenSpin()) {
        CanvasManager::Push(GlobalInfo::UIPopupCasino10XSpin, {Ref<CasinoMenu>(this), mWinnings->PayTen()});
        Wheel->Paint();
    } else if (!prize.IsCurrency()) {
        mWinnings->Pay(1);
        // A granted fighter or ad removal is a spent prize, so the sector is painted again with
        // what the table now holds.
        Wheel->Paint();
    } else if (AdsManager::I().IsRewardAvailable()) {
        // Both answers carry their own copy of the pointer, since Interrupt clears mWinnings and
        // RequestSpin replaces it.
        RewardedAds::OfferMultiplied(
            prize.type, prize.amount(), [this, winnings = mWinnings] { ChoseNormalReward(winnings); },
            [this, winnings = mWinnings] { ShowAdsDoubleReward(winnings); });
    } else {
        ChoseNormalReward(mWinnings);
    }
}

// Also reached without any offer when no ad is ready, and the daily task counter is called in that
// case too.
void CasinoMenu::ChoseNormalReward(const Winnings& winnings) {
    winnings->Pay(1, BackMenuTutorial());
    DailyTaskManager::I().AddCounterCancelWV();
}

// Each of the three endings pays the winnings: an earned ad with the multiplier, a failed one
// through PayAfterFailedAd, and a missing one at the plain amount. The last passes no tutorial
// step.
void CasinoMenu::ShowAdsDoubleReward(const Winnings& winnings) {
    const CasinoRewardConfig& prize = winnings->FirstPrize();
    const auto onEarned = [this, winnings] {
        winnings->Pay(GlobalInfo::ADSDoubleReward(), BackMenuTutorial());
        DailyTaskManager::I().CountMultiplierVideo();
    };
    ShowRewardAd(*this, {.location = UIIdentifier + "_x2",
                         .itemType = AdItemType(prize.type, prize.amount()),
                         .onEarned = onEarned,
                         .onFailed = [this, winnings] { winnings->PayAfterFailedAd(BackMenuTutorial()); },
                         .onNoAd = [winnings] { winnings->Pay(1); }});
}

// The check sits inside the returned action because another spin may have begun by the time the
// payment runs it.
Action CasinoMenu::BackMenuTutorial() {
    return [this] {
        if (!mIsSpinning) MenuTutorial::Offer(*this, eTutorialUIStep::BackCasino);
    };
}

void CasinoMenu::Interrupt() {
    // OnDisable calls this on an idle screen too, so the lock is lowered only if this screen's
    // spin had raised it. A lock held by something else survives.
    if (std::exchange(mIsSpinning, false)) *GlobalInfo::IsLockInput = false;
    mWinnings.reset();
}
