/*
 * Runs a countdown over a lost battle that ends in a revive or in leaving. Init restores the popup
 * and starts the count, and Update lowers it and presses the menu button at zero. The phase keeps
 * the paths apart: time runs only while counting, an ad on show holds it, and whichever of Revive
 * and Leave is first to set Over shuts the other out.
 */
#include "screens/battle/results/LosePopup.h"

#include <fmt/core.h>

#include "app/GameTracking.h"
#include "app/ScreenIds.h"
#include "battle/BattleManager.h"
#include "data/player/GameData.h"
#include "engine/assets/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/CanvasManager.h"
#include "screens/battle/results/BattleExit.h"
#include "screens/menus/common/MenuButtons.h"
#include "screens/menus/common/WatchAd.h"

REGISTER_COMPONENT(LosePopup);

namespace {

// In seconds.
constexpr float MaxAdsWaitTime = 5;
constexpr float MaxExitWaitTime = 2;
constexpr float FastForwardStep = 1;
constexpr Shake LastCallShake{.strength = 8, .vibrato = 80};

}  // namespace

void LosePopup::Fields(FieldList& fields) {
    BaseUIMenu::Fields(fields);
    fields.Add("AdsWaitTimeText", AdsWaitTimeText);
    fields.Add("AdsWaitTimeImage", AdsWaitTimeImage);
    fields.Add("ButtonReborn", ButtonReborn);
    fields.Add("ButtonReborn02", ButtonReborn02);
    fields.Add("ButtonMenu", ButtonMenu);
    fields.Add("ButtonButtonFastForward", ButtonButtonFastForward);
    fields.Add("Look", Look);
}

void LosePopup::Awake() {
    BindButton(ButtonMenu, this, &LosePopup::Leave);
    BindButton(ButtonReborn, this, &LosePopup::ShowAds);
    BindButton(ButtonReborn02, this, &LosePopup::ShowAds);
    // Needs no check of its own: the next Update brings a negative time back to 0 and does the
    // leaving.
    ButtonButtonFastForward->onClick.Subscribe(this, [this] { mRemainTime -= FastForwardStep; });
}

void LosePopup::Init(const ScreenParams&) {
    // Leave hides the look and all the buttons, so a popup that opens again has to bring them
    // back. ShowCountdown sees to the other two buttons.
    Look->alpha = 1;
    ButtonButtonFastForward->SetActive(true);
    ButtonReborn->SetActive(true);
    CheckReborn();
}

void LosePopup::CheckReborn() {
    mPhase = Phase::Counting;
    mRemainTime = MaxAdsWaitTime;
    // Ends a shake left from an earlier count before ShowCountdown asks whether one is running.
    mShake.Complete();
    ShowCountdown();
    if (!BattleManager::I().CanReborn) ButtonMenu->Press();
}

void LosePopup::Update() {
    if (mPhase != Phase::Counting) return;
    // Stopping at exactly 0 keeps the text and the fill from going negative, and the test for 0
    // below relies on it.
    mRemainTime = std::max(0.0f, mRemainTime - Time::Delta());
    ShowCountdown();
    if (mRemainTime == 0) ButtonMenu->Press();
}

void LosePopup::ShowCountdown() {
    const bool isLastCall = mRemainTime <= MaxExitWaitTime;
    ButtonReborn02->SetActive(!isLastCall);
    ButtonMenu->SetActive(isLastCall);
    // This runs on every counted frame, so the test keeps the shake from being started again each
    // time. Its five seconds outlast the two that are left.
    if (isLastCall && !mShake)
        mShake = Tween::ShakePosition(ButtonReborn->Obj(), MaxAdsWaitTime, LastCallShake).SetEase(Ease::Linear);
    // Rounded up, so 4.2 seconds show as 5, and 0 appears only when the time is out.
    AdsWaitTimeText->SetText(fmt::format("CONTINUE ?\n{}s", std::ceil(mRemainTime)));
    AdsWaitTimeImage->fillAmount = mRemainTime / MaxAdsWaitTime;
}

void LosePopup::ShowAds() {
    if (mPhase != Phase::Counting) return;
    // Builds a callback that changes the phase only if it is still the expected one. A failed ad
    // thus resumes the count with the time that was left, but cannot bring it back after Over.
    const auto change = [this](Phase from, Phase to) {
        return [=, this] {
            if (mPhase == from) mPhase = to;
        };
    };
    ShowRewardAd(*this, {.location = UIIdentifier,
                         .itemType = GameTracking::REBORD_PARAM,
                         .onShown = change(Phase::Counting, Phase::WatchingAd),
                         .onEarned = [this] { Revive(); },
                         .onFailed = change(Phase::WatchingAd, Phase::Counting)});
}

void LosePopup::Revive() {
    if (std::exchange(mPhase, Phase::Over) == Phase::Over) return;
    BattleManager::I().Reborn();
    Pop();
}

void LosePopup::Leave() {
    if (std::exchange(mPhase, Phase::Over) == Phase::Over) return;
    Look->alpha = 0;
    // A lost battle's exit lingers in the arena while this popup is still open, so its buttons
    // must go along with its look.
    for (const Ref<Button>& button : {ButtonReborn, ButtonReborn02, ButtonMenu, ButtonButtonFastForward})
        button->SetActive(false);

    const bool isSurvival = GameData::I().CurrentGameMode() == GameMode::SURVIVAL;
    // A survival run with something beaten goes on to the win popup for its pay; with nothing
    // beaten, or in the first match, it is an ordinary loss.
    if (isSurvival && BattleManager::I().defeatNumber > 0 && !BattleExit::IsFirstMatch()) {
        Pop();
        CanvasManager::Push(ScreenIds::UIPopupWin);
    } else {
        BattleExit::GiveUp(BattleExit::Way::Lose, *this);
    }
}

void LosePopup::HandleSafeChoice() {
    // The menu button is hidden while more than two seconds are left, and again after Leave, hence
    // the test.
    if (ButtonMenu->IsLive()) ButtonMenu->Press();
}
