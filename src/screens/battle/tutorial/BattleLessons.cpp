/*
 * Teaches the battle controls in a chain of lessons. SetupBattleTutorial supplies the fighters and
 * the touch panel and must run before StartTutorialMove, which starts the routine that walks the
 * lesson table. That routine redraws the current lesson each frame until mProgress reaches the
 * goal, while CountLesson adds the player's input to the same field. After the last lesson
 * EndTutorial stops the fighters and shows a message, and closing that hands the battle back.
 */
#include <fmt/format.h>

#include "app/ScreenIds.h"
#include "app/ScreenRoles.h"
#include "battle/BattleManager.h"
#include "battle/fighter/BaseCharacter.h"
#include "data/player/GameData.h"
#include "engine/controls/TouchControls.h"
#include "engine/ui/Image.h"
#include "framework/analytics/TrackingManager.h"
#include "framework/ui/CanvasManager.h"
#include "screens/battle/tutorial/TutorialCanvas.h"
#include "screens/battle/tutorial/TutorialManager.h"
#include "screens/menus/common/MenuButtons.h"

namespace {

using Step = eTutorialStep;
using Gesture = eTutorialInputType;

// One row of the lesson table. Rows are found by the number of their step, so their order must
// match eTutorialStep.
struct Lesson {
    // The message is the gesture's word, stressed, and then this.
    const char* instruction;
    const char* keys;
    // Name of an object under the touch panel. ShowLesson dereferences what the search finds, so
    // it must match exactly.
    const char* control;
    Gesture gesture;
    // In seconds or presses.
    float goal;
    // Given the progress and the goal.
    const char* progress;
    // The order of teaching comes from here and not from the rows; None ends the tutorial.
    Step next;
    // How long the praise stands. The shots and the ultimate need time to play out.
    float pause = 0.5f;
    float circleScale = 1;
};

// By step. No lesson leads to the charge lesson.
constexpr Lesson Lessons[] = {
    {"the left control to move your fighter!", "W A S D  or the arrows", "DynamicRegion", Gesture::Drag, 1.5f,
     "Move time: {:.1f}/{}s", Step::Fight},
    {"Fight Button to fight!", "J", "ATK-Button", Gesture::Touch, 3, "Atk count: {}/{}", Step::Block},
    {"Block Button to defend enemy attack!", "L", "BLOCK-Button", Gesture::Hold, 1.5f, "Block time: {:.1f}/{}s",
     Step::KI, 0.5f, 0.6f},
    {"Charge Button to increase energy!", "Space", "CHARGE-Button", Gesture::Hold, 2, "Charge time: {:.1f}/{}s",
     Step::KI},
    {"Energy Button to fire a Energy!", "K", "KI-Button", Gesture::Touch, 2, "Atk time: {}/{}", Step::SuperKI, 1.5f,
     0.6f},
    {"Ultimate Button to play Ultimate Skill!", "I", "ULTIMATE-Button", Gesture::Touch, 1, "", Step::None, 4},
};

// By gesture.
constexpr const char* GestureWords[] = {"Press", "Drag", "Hold"};
constexpr Vec2 MessagePosition{0.4f, 1};
// The second hole, over the fighters: its centre, and its size as a share of the screen.
constexpr Vec2 StageCentre{-57, -20};
// On a canvas of 1000 by 500 the hole measures 600 by 300.
constexpr float StageShare = 0.6f;

// None has no row, so it must not be passed; CRLessons tests for it before each lookup.
const Lesson& LessonOf(Step step) { return Lessons[int(step)]; }

// What this frame's input adds to the lesson's progress.
float ProgressOf(Step step, const Controller& input) {
    // Held controls add the frame's time and so count seconds, while attack and ki are added as
    // they are and count presses. The ultimate falls to the default and gains nothing here;
    // PassLesson completes it.
    switch (step) {
        case Step::Move: return input.IsMoving() ? Time::Delta() : 0;
        case Step::Fight: return input.attack;
        case Step::Block: return input.blockHold ? Time::Delta() : 0;
        case Step::Charge: return input.charge ? Time::Delta() : 0;
        case Step::KI: return input.ki;
        default: return 0;
    }
}

}  // namespace

void TutorialManager::SetupBattleTutorial(Ref<BaseCharacter> player, Ref<BaseCharacter> npc) {
    if (mTutorialCanvas) mTutorialCanvas->SetActive(true);
    mTouchControlPanel = World::I().Root().GetComponentInChildren<TouchControls>(Search::All);
    mPlayer = player;
    mNPC = npc;
}

void TutorialManager::StartTutorialMove() {
    if (!mTutorialCanvas) return;
    // The flag and the step are set before the routine starts, since CRLessons begins with
    // whatever step it finds.
    Session::I().OnTutorial = true;
    mTutorialStep = Step::Move;
    mTutorialCanvas->ShowTutorial();
    mTutorialCanvas->StatusActiveEffectCircle(true);
    mTouchControlPanel->Show();
    StartRoutine(CRLessons());
    TrackingManager::I().FirebaseTutorialBegin();
}

// Ignored unless that lesson is running. A progress of 1 meets the ultimate's goal of 1, but would
// fall short of a goal such as the block's 1.5.
void TutorialManager::PassLesson(Step step) {
    if (mTutorialStep == step) mProgress = 1;
}

Routine TutorialManager::CRLessons() {
    // From Move the chain runs Fight, Block, KI, SuperKI and then None.
    for (; mTutorialStep != Step::None; mTutorialStep = LessonOf(mTutorialStep).next) co_await CRLesson();
    EndTutorial();
}

Routine TutorialManager::CRLesson() {
    // Refers into the constant table, so it stays valid across the waits below.
    const Lesson& lesson = LessonOf(mTutorialStep);
    TutorialCanvas& overlay = *mTutorialCanvas;
    // Both counts start afresh, or the last lesson's progress would count towards this one.
    mProgress = 0;
    mBlockSuccessCounter = 0;
    const std::string message = fmt::format("<color=#ff0000ff><size=25>{}</size></color> {}",
                                            GestureWords[int(lesson.gesture)], lesson.instruction);
    overlay.SetMessage(true, message, MessagePosition, true);
    overlay.SetKeyHint(fmt::format("Keyboard:  <color=ink>{}</color>", lesson.keys));
    // A drag may start anywhere to the left of the joystick.
    overlay.IgnoreImage[TutorialCanvas::Left]->raycastTarget = mTutorialStep != Step::Move;

    // Only the first frame asks for the zoom; later frames just follow the control.
    for (bool first = true; mProgress < lesson.goal; first = false) {
        ShowLesson(first);
        co_await NextFrame();
    }

    overlay.ShowProgress({});
    // The special praise takes at least two successful blocks.
    overlay.DoneTutorial(mBlockSuccessCounter > 1 ? "Block success! Very good!" : "Good job!! Go to next step!");
    PlayMenuSound(MenuSoundIndex::NOTE);
    co_await Seconds(lesson.pause);
}

// Every frame, so that the holes follow the controls when the window changes.
void TutorialManager::ShowLesson(bool zoom) {
    const Lesson& lesson = LessonOf(mTutorialStep);
    TutorialCanvas& overlay = *mTutorialCanvas;
    const auto areaOf = [this](const char* control) {
        return RectTransform::Of(*mTouchControlPanel->Obj().FindDeep(control)).WorldRect();
    };
    const Bounds hole = areaOf(lesson.control);
    // For moving, the hole covers the whole drag region while the hand rests on the joystick
    // itself.
    const Vec2 hand = (mTutorialStep == Step::Move ? areaOf("Joystick-0") : hole).Center();
    overlay.SetMask(0, hole.Center(), hole.Size(), zoom, hand, lesson.gesture, 1);
    overlay.SetMask(1, StageCentre, overlay.TutorialCanvasSize() * StageShare, false, {}, Gesture::None, 1);
    // The format comes from the table, so it is checked only at run time. After 0.75 of 1.5
    // seconds the share is 0.5; it stays below 1, as the loop stops at the goal.
    overlay.ShowProgress(fmt::format(fmt::runtime(lesson.progress), mProgress, lesson.goal), mProgress / lesson.goal);
}

void TutorialManager::CountLesson() {
    const Lesson& lesson = LessonOf(mTutorialStep);
    // Once the block goal is met, the panel is no longer kept awake while the praise stands.
    if (mTutorialStep != Step::Block || mProgress < lesson.goal) mTouchControlPanel->KeepAwake();
    if (mTutorialStep == Step::Block) ProvokeBlock();
    mProgress += ProgressOf(mTutorialStep, *mPlayer->inputCtr);
    mTutorialCanvas->SetScaleCircle(lesson.circleScale);
}

void TutorialManager::ProvokeBlock() {
    // Time counts towards the next attack only while the opponent idles, so the length of an
    // attack does not shorten the gap after it.
    if (mNPC->stateID() != StateID::IdleStateID) return;
    mNPC->ChangeState(mNPC->idleState);
    mNormalSkillTimeDelta += Time::Delta();
    if (mNormalSkillTimeDelta < NormalSkillTime) return;
    mNormalSkillTimeDelta = 0;
    mNPC->ChangeState(mNPC->normalSkillState);
}

void TutorialManager::EndTutorial() {
    StopAllRoutines();
    mTutorialStep = Step::None;
    mTutorialCanvas->HideTutorial();
    for (const Ref<BaseCharacter>& fighter : {mPlayer, mNPC}) fighter->ChangeState(fighter->nullState);
    // Passed for both of the message's actions, so either way of answering it finishes the
    // tutorial. Until then OnTutorial stays set and no menu step can start.
    const Action done = [this] { DoneTutorial(); };
    CanvasManager::Push(
        ScreenIds::UIPopupMessage,
        {"DONE TUTORIAL!", "You can see other control's instruction on Pause <sprite=10> Help", done, done});
    TrackingManager::I().FirebaseTutorialComplete();
    // The menu tutorial's steps wait for this flag; MayTeach refuses them without it.
    GameData::I().SetIsDoneTutorialInGame(true);
}

void TutorialManager::DoneTutorial() {
    BattleManager::I().OnDoneTutorial();
    // The battle menu may not be on show, in which case there are no panels to bring back.
    if (const auto hud = CanvasManager::IsSpecificUIShown(ScreenIds::UIMenuBattle).As<FighterPanels>())
        hud->ShowFighterPanels(true);
    Session::I().OnTutorial = false;
}
