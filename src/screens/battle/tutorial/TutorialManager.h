// Runs the two tutorials on the overlay, one at a time: the lessons of the first fight (BattleLessons.cpp) and the
// steps through the menus (MenuSteps.cpp). Without an overlay in the scene it starts neither.
#pragma once

#include "app/Session.h"
#include "battle/BattleTutorial.h"
#include "framework/core/Singleton.h"
#include "screens/battle/tutorial/TutorialSteps.h"

class RectTransform;
class TouchControls;
class TutorialButton;
class TutorialCanvas;

// How a menu step is shown.
struct UITutorialOptions {
    // Only the hand shows, nothing is blocked, and any touch completes the step.
    bool isSuggest = false;
    bool isPopAllPopup = true;
    bool isStatusActiveCircleWhite = true;
    // A factor on the button's size, for the hole.
    float size = 0.7f;
};

class TutorialManager : public SingletonMono<TutorialManager>, public BattleTutorial {
public:
    void Fields(FieldList& fields) override;
    void Start() override;
    void Update() override;

    static bool OnTutorial() { return Session::I().OnTutorial; }
    // Does nothing unless a lesson or a menu step is running.
    void SkipTutorial();

    void SetupBattleTutorial(Ref<BaseCharacter> player, Ref<BaseCharacter> npc) override;
    void StartTutorialMove() override;
    void SetBlockSuccess() override { ++mBlockSuccessCounter; }
    void SetPlaySuperKI() override { PassLesson(eTutorialStep::SuperKI); }
    // A side has one fighter, so no battle reports these two.
    void SetPlaySupportSkill() { PassLesson(eTutorialStep::SupportSkill); }
    void SetChangeFighter() { PassLesson(eTutorialStep::ChangeFighter); }
    eTutorialStep CurrentStep() const { return mTutorialStep; }

    // Ignored while a tutorial runs.
    void StartUITutorial(eTutorialUIStep step, UITutorialOptions options);
    // The step's button, while it shows.
    static Ref<TutorialButton> FindButton(eTutorialUIStep step);

    // The seconds that the opponent stands idle before each shot of the block lesson.
    float NormalSkillTime = 0.5f;

private:
    // For a lesson whose goal is one deed. Done in another lesson, it does not count.
    void PassLesson(eTutorialStep step);
    Routine CRLessons();
    Routine CRLesson();
    void ShowLesson(bool zoom);
    void CountLesson();
    void ProvokeBlock();
    void EndTutorial();
    void DoneTutorial();

    Routine CRStartUITutorial(UITutorialOptions options);
    Routine CRAwaitPress(Ref<TutorialButton> button, UITutorialOptions options);
    void PointAt(const RectTransform& target, float size, bool zoom);
    void EndUITutorial(bool skipped);

    Ref<TutorialCanvas> mTutorialCanvas;

    eTutorialStep mTutorialStep = eTutorialStep::None;
    // Towards the lesson's goal, in seconds or presses.
    float mProgress = 0;
    int mBlockSuccessCounter = 0;
    float mNormalSkillTimeDelta = 0;
    Ref<TouchControls> mTouchControlPanel;
    Ref<BaseCharacter> mPlayer, mNPC;

    // None unless a menu step is running.
    eTutorialUIStep mTutorialUIStep = eTutorialUIStep::None;
    // An area that was switched on only to be pointed at.
    Ref<Object> mLentTarget;
};
