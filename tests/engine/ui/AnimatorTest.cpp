/*
 * Drives clips on a small widget tree and checks the motion, events and restarts they cause, along
 * with tween animations and a counting text. The fixture shows a holder whose child Star rests at
 * x 10, and clips that move the child, fire events, chain to one another or hide the holder. Play
 * acts at once, so positions can be read without a step, while progress through a clip needs
 * frames.
 */
#include "engine/ui/Animator.h"

#include "engine/base/NameHash.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenAnimation.h"
#include "engine/ui/WidgetTweens.h"
#include "support/WidgetTest.h"

namespace {

class AnimatorTest : public WidgetTest {
protected:
    AnimatorTest() {
        Show(R"({"name": "Holder", "children": [{"name": "Star", "position": [10, 0], "Image": {}}],
                 "Animator": {"parameters": {"State": ["Still", "Slide"]}, "clips": {
                   "Still": {},
                   "Slide": {"tracks": {"Star": {"offset": [[0, 0], [1, [100, 0], "Linear"]]}}},
                   "Beat": {"loop": true, "length": 0.5, "events": [[0, "Start"], [0.25, "Half"]]},
                   "Intro": {"length": 0.1, "next": "Beat"},
                   "Leave": {"tracks": {".": {"active": [[0, true], [0.1, false]]}}}}}})");
        animator = Get<Animator>("Holder");
    }

    float StarX() const { return Box("Star").Center().x; }

    Ref<Animator> animator;
};

TEST_F(AnimatorTest, AClipRunsOnHoldsItsEndAndIsUndoneByTheNext) {
    animator->Play(NameHash("Slide"));
    Step(30);
    // Asking again for the running clip must not start it over. After 30 frames, half of the
    // offset of 100 is added to the rest position of 10, which gives 60.
    animator->Play("Slide");
    EXPECT_NEAR(StarX(), 60, 0.1);
    Wait(1);
    EXPECT_EQ(StarX(), 110);
    // "Still" has no tracks, so the star can return to 10 only because the change made by the last
    // clip is undone.
    animator->Play("Still");
    EXPECT_EQ(StarX(), 10);
}

TEST_F(AnimatorTest, EventsComeOnceATurnAfterTheClipBefore) {
    std::string heard;
    const auto hear = [&heard](const std::string& name) { heard += name + ' '; };
    animator->onEvent.Subscribe(this, hear);
    animator->onComplete.Subscribe(this, hear);
    animator->Play("Intro");
    // "Intro" completes at 0.1 s and "Beat" follows, with events at 0.1, 0.35, 0.6 and 0.85 s. The
    // next would come at 1.1 s. A looping clip reports no completion.
    Wait(1);
    EXPECT_EQ(heard, "Intro Start Half Start Half ");
}

TEST_F(AnimatorTest, TheChosenStateStartsOverWhenShownAgainAndWaitsWhilePaused) {
    // The number is an index into the names listed for the parameter, so 1 selects "Slide".
    animator->SetInteger("State", 1);
    Wait(0.5f);
    animator->SetActive(false);
    animator->SetActive(true);
    // Paused right after the restart, so the star is seen at the very start of the clip and not
    // where it had got to before.
    Time::SetScale(0);
    Wait(0.5f);
    EXPECT_EQ(animator->CurrentClip(), "Slide");
    EXPECT_EQ(StarX(), 10);
}

TEST_F(AnimatorTest, AClipMayHideItsOwnObject) {
    // The track named "." belongs to the animator's own object, so the clip switches off the
    // object it is running on.
    animator->Play("Leave");
    Wait(0.2f);
    EXPECT_FALSE(animator->Obj().IsActiveSelf());
}

TEST_F(AnimatorTest, BrokenClipsAreRefusedOnLoading) {
    for (const std::string_view fields : {
             R"("play": "Missing")",
             R"("clips": {"A": {"tracks": {"Nobody": {"scale": 1}}}})",
             R"("clips": {"A": {"tracks": {".": {"fill": 1}}}})",
             R"("clips": {"A": {"tracks": {".": {"scale": [[1, 1], [0, 2]]}}}})",
         })
        EXPECT_THROW(Spawn(fmt::format(R"({{"Animator": {{{}}}}})", fields)), AssetError) << fields;
}

TEST_F(AnimatorTest, ARestartedTweenAnimationDoesNotDrift) {
    Show(R"({"name": "Glow", "TweenAnimation": {"property": "offset", "to": [40, 0], "seconds": 1}})");
    const Ref<TweenAnimation> glow = Get<TweenAnimation>("Glow");
    Wait(0.5f);
    // Restarted on the way. It must begin again from the original place, or the distance already
    // covered would be added to the final 40.
    glow->Restart();
    Wait(1.1f);
    EXPECT_THAT(glow->Obj().Position(), IsAt(40, 0));
}

TEST_F(AnimatorTest, ACounterEndsOnTheExactAmount) {
    Show(R"({"name": "Amount", "Text": {}})");
    // A float cannot hold 123456789, the nearest being 123456792, so the final text has to come
    // from the whole number itself.
    WidgetTween::Count(*Get<Text>("Amount"), 5, 123456789, 0.2f);
    Wait(0.3f);
    EXPECT_EQ(Get<Text>("Amount")->GetText(), "123456789");
}

}  // namespace
