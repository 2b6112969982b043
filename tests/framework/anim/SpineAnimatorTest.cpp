/*
 * Plays animations of a test skeleton through CVSpineAnimator and reads the outcome off the
 * SkeletonAnimation beneath it. The fixture spawns the arm and adds the animator to the same
 * object, and Wait moves time on. The last test adds a CVSpineAutoAnim, which plays a list of
 * steps on that arm.
 */
#include "framework/anim/CVSpineAnimator.h"
#include "framework/anim/CVSpineAutoAnim.h"
#include "support/SkeletonTest.h"

namespace {

class SpineAnimatorTest : public SkeletonTest {
protected:
    Ref<SkeletonAnimation> arm = SpawnArm();
    Ref<CVSpineAnimator> animator = arm->Obj().AddComponent<CVSpineAnimator>();
};

TEST_F(SpineAnimatorTest, OnlyAnotherNameOrLoopFlagRestarts) {
    animator->Play(AnimationHash("reach"), true);
    Wait(2.5f);
    animator->Play("reach", true, true);
    // A restart would read 0 here. A loop reports only the part of the current round, 2.5 rounds
    // giving 0.5, while the unlooped play below runs on past its end to 1.5.
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 0.001f);
    animator->Play("reach", false);
    Wait(1.5f);
    EXPECT_NEAR(animator->normalizedTime(), 1.5f, 0.001f);
}

TEST_F(SpineAnimatorTest, AnUnknownAnimationClearsTheTracks) {
    animator->Play("reach");
    animator->Play("fly");
    EXPECT_FALSE(arm->GetCurrent());
    animator->Play("reach");
    animator->Play(AnimationHash("fly"));
    EXPECT_FALSE(arm->GetCurrent());
    EXPECT_EQ(animator->normalizedTime(), 0);
}

TEST_F(SpineAnimatorTest, FreezingAndSpeedAreIndependent) {
    animator->SetStatus(false);
    // A speed set while frozen is kept but not applied. SetTimeScale acts at once even then, and
    // unfreezing brings back the 1.5, not the 0.2.
    animator->SetPlaySpeed(1.5f);
    EXPECT_EQ(arm->timeScale, 0);
    animator->SetTimeScale(0.2f);
    EXPECT_EQ(arm->timeScale, 0.2f);
    animator->SetStatus(true);
    EXPECT_EQ(arm->timeScale, 1.5f);
}

TEST_F(SpineAnimatorTest, PassesOnEventsAndCompletions) {
    std::vector<std::string> heard;
    animator->onAnimTriggerEvent.Subscribe(this, [&](const std::string& name, const AnimationEvent& event) {
        heard.push_back(fmt::format("{} {} {} {}", name, event.intValue, event.floatValue, event.stringValue));
    });
    animator->onAnimCompleteCallback.Subscribe(this, [&](const std::string& name) { heard.push_back(name); });
    animator->Play("beat");
    Wait(1);
    // An event without values arrives as zeros and an empty string, hence the space after "down 0
    // 0".
    EXPECT_THAT(heard, testing::ElementsAre("down 0 0 ", "up 3 0.5 left", "beat"));
}

TEST_F(SpineAnimatorTest, ASequencePlaysInTurnAndStartsOverWhenEnabledAgain) {
    const Ref<CVSpineAutoAnim> sequence = arm->Obj().AddComponent<CVSpineAutoAnim>();
    // Checked at 0.4, 0.6, 2.4, 2.6 and 7.6 seconds: reach loops for its 2 seconds, lift, a loop
    // with no time given, is already over by 2.6, and wave, the last step, goes on.
    sequence->AnimFlowData = {{"beat"}, {"reach", true, 2}, {"lift", true}, {"wave", true}};
    for (const auto& [seconds, playing] :
         {std::pair{0.4f, "beat"}, {0.2f, "reach"}, {1.8f, "reach"}, {0.2f, "wave"}, {5, "wave"}}) {
        Wait(seconds);
        EXPECT_EQ(arm->AnimationName(), playing);
    }
    arm->SetActive(false);
    arm->SetActive(true);
    EXPECT_EQ(arm->AnimationName(), "beat");
}

}  // namespace
