/*
 * Runs one step of the menu tutorial at a time, pointing at a button until it is pressed or goes
 * away. StartUITutorial claims the session's tutorial flag and starts a routine, which clears the
 * popups if asked, finds the button and waits on it. EndUITutorial undoes what was shown, frees
 * the flag and records the step as done or skipped.
 */
#include "data/player/GameData.h"
#include "engine/base/Log.h"
#include "engine/ui/RectTransform.h"
#include "framework/analytics/TrackingManager.h"
#include "framework/ui/CanvasManager.h"
#include "screens/battle/tutorial/TutorialButton.h"
#include "screens/battle/tutorial/TutorialCanvas.h"
#include "screens/battle/tutorial/TutorialManager.h"

namespace {

using Step = eTutorialUIStep;

struct UITutorialConfig {
    const char* Message;
    // The name of the object that carries the TutorialButton. Two steps share NextButton, so what
    // they find depends on the screen shown.
    const char* ButtonName;
};

// By step.
constexpr UITutorialConfig UIConfig[] = {
    {"You have some rewards! Come and get it!", "PromoBonusButton"},
    {"Let try your luck at Lucky Spin!", "CasinoButton"},
    {"Go go with free spin!", "FreeButton"},
    {"Back to Main Menu!", "BackButton"},
    {"Let's go to Fight!", "StartButton"},
    {"Let's go to Story Mode!", "NextButton"},
    {"Choose Level Map!", "NextButton"},
    {"Go to Fight!", "NextFightButton"},
    {"Go to Fight!", "FightButton"},
    {"Go to Fight Tournament!", "TournamentButton"},
    {"Watch ad to multiply your rewards at anytime", "NoAdsButton"},
};
// A step added without a row stops the build. The order of the rows is not checked and has to
// follow the enum.
static_assert(std::size(UIConfig) == size_t(Step::NUM));

constexpr Vec2 MessagePosition{0.3f, 1};
constexpr float HoleScale = 0.8f;
// The first step lets the player see the main menu before it speaks.
constexpr float DailyGiftDelay = 1;
// Keeps the hand off the label of the reward button.
constexpr Vec2 RewardHandOffset{60, 0};

}  // namespace

// Returns the first button of that name, or an empty reference. MenuTutorial also uses it to test
// whether a step can be shown yet.
Ref<TutorialButton> TutorialManager::FindButton(Step step) {
    for (const Ref<TutorialButton>& button :
         CanvasManager::UIRectTrans()->Obj().GetComponentsInChildren<TutorialButton>())
        if (button->Obj().name == UIConfig[int(step)].ButtonName) return button;
    return {};
}

void TutorialManager::StartUITutorial(Step step, UITutorialOptions options) {
    // A start during another tutorial is dropped, not queued; who wants it later has to ask again.
    if (OnTutorial() || !mTutorialCanvas) return;
    // Set before the routine's first wait, so that no second step can start in the meantime.
    Session::I().OnTutorial = true;
    mTutorialUIStep = step;
    StartRoutine(CRStartUITutorial(options));
    TrackingManager::I().FirebaseTutorialBegin();
}

Routine TutorialManager::CRStartUITutorial(UITutorialOptions options) {
    co_await NextFrame();
    // Must be off for a step whose button sits on a popup, or that button would be closed before
    // it is looked for.
    if (options.isPopAllPopup) CanvasManager::PopAllLayer(eUILayer::Popup);
    mTutorialCanvas->ShowTutorial();
    mTutorialCanvas->ShowFadeBG();
    if (mTutorialUIStep == Step::DailyGift) co_await Seconds(DailyGiftDelay);

    const Ref<TutorialButton> button = FindButton(mTutorialUIStep);
    if (button)
        co_await CRAwaitPress(button, options);
    else
        Log::Warning("[TutorialManager] No button shows for the step {}", EnumName(mTutorialUIStep));
    // A step that cannot be shown counts as skipped, or its screen would offer it for ever.
    EndUITutorial(!button || !button->Clicked);
}

// Also ends when the button goes away unpressed, as it does when the back key leaves its screen.
Routine TutorialManager::CRAwaitPress(Ref<TutorialButton> button, UITutorialOptions options) {
    TutorialCanvas& overlay = *mTutorialCanvas;
    overlay.SetMessage(true, UIConfig[int(mTutorialUIStep)].Message, MessagePosition, true);
    overlay.StatusActiveEffectCircle(options.isStatusActiveCircleWhite);
    // The reward step shows no skip button; the popup's own claim button ends it through
    // MenuTutorial::Skip.
    overlay.StatusActiveSkipButton(mTutorialUIStep != Step::RewardNoAds);
    button->StartTutorial();
    // A suggestion takes back the fade that CRStartUITutorial has just shown, which a forced step
    // keeps.
    if (options.isSuggest) {
        overlay.StatusClickAll(button);
        overlay.StatusActiveIgnoreImage(false);
        overlay.StatusActiveMC(false);
        overlay.StatusActiveFadeBG(false);
    }

    const Ref<RectTransform> target =
        button->targetTransform ? button->targetTransform : Ref(&RectTransform::Of(button->Obj()));
    // Remembered only if it was hidden, because EndUITutorial hides it again. A target that was
    // already on show must stay so.
    if (!target->Obj().IsActiveSelf()) mLentTarget = target->Obj();
    target->SetActive(true);
    // The button may still be sliding in, or pulse.
    for (bool first = true; button && button->IsLive() && !button->Clicked; first = false) {
        PointAt(*target, options.size, first);
        co_await NextFrame();
    }
}

// The hole is scaled about the target's centre: with a size of 0.5, a button of 200 by 80 gets a
// hole of 100 by 40.
void TutorialManager::PointAt(const RectTransform& target, float size, bool zoom) {
    const Bounds area = target.WorldRect();
    mTutorialCanvas->SetMask(0, area.Center(), area.Size() * size, zoom, area.Center(), eTutorialInputType::Touch,
                             HoleScale);
    if (mTutorialUIStep == Step::RewardNoAds) mTutorialCanvas->SetPlusPosHandHolder(RewardHandOffset);
}

void TutorialManager::EndUITutorial(bool skipped) {
    // The step may be ended while CRAwaitPress still waits; without this it would go on drawing
    // the mask.
    StopAllRoutines();
    // The field is cleared at once, but the number is still needed below to record the step.
    const Step step = std::exchange(mTutorialUIStep, Step::None);
    Session::I().OnTutorial = false;
    if (mLentTarget) std::exchange(mLentTarget, {})->SetActive(false);
    mTutorialCanvas->HideTutorial();
    GameData::I().CompleteTutorial(int(step), skipped);
    // Only a reward step that was really pressed marks the menu tutorial as done.
    if (step == Step::RewardNoAds && !skipped) GameData::I().SetIsDoneTutorialUI(true);
}
