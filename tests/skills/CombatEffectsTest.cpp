/*
 * Builds single effects from templates in a bare engine and steps time or frames to see them move,
 * fade and remove themselves. Most checks come in pairs just before and just after a moment of
 * change, so the waits add up to positions on one timeline. A reference that turns false shows
 * that the object has been destroyed.
 */
#include "battle/effects/GhostEffectSkeleton.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "skills/effects/GhostEffect.h"
#include "skills/effects/HitCountEffect.h"
#include "support/EngineTest.h"

namespace {

using CombatEffectsTest = EngineTest;

TEST_F(CombatEffectsTest, AnEffectFollowsItsLegsAndGoesAfterItsTime) {
    const auto effect = Spawn(R"({"position": [1, 0], "AutoDestroyFX": {"lifeTime": 2}, "SequenceMoveFX": {"MoveData": [
        {"MoveOffset": [10, 0], "MoveTime": 0.5}, {"DelayTime": 0.5, "MoveOffset": [0, 5], "MoveTime": 0.5}]}})");
    // The first leg takes x from 1 to 11 in 0.5 s. The second waits until 1.0 s and ends at 1.5 s,
    // so 0.9 s falls in the pause, 1.8 s after the last leg, and 2.1 s past the lifetime of 2 s.
    Wait(0.9f);
    EXPECT_EQ(effect->Position(), Vec2(11, 0));
    Wait(0.9f);
    EXPECT_EQ(effect->Position(), Vec2(11, 5));
    Wait(0.3f);
    EXPECT_FALSE(effect);
}

TEST_F(CombatEffectsTest, ASkeletonEffectGoesWhenItsAnimationCompletes) {
    const auto effect = Spawn(R"({"SpineAutoDestroy": {},
        "SkeletonAnimation": {"rig": "Rig/Fighter", "animation": "skill/throw", "loop": false}})");
    Wait(0.4f);
    EXPECT_TRUE(effect);
    Wait(0.2f);
    EXPECT_FALSE(effect);
}

TEST_F(CombatEffectsTest, AfterImagesFadeWithAgeAndAllGo) {
    const auto source = Spawn(R"({"SpriteRenderer": {"sprite": "Art/FX/Dot"},
        "GhostEffect": {"spriteRenderer": ".", "ghostPrefabs": {"SpriteRenderer": {}}}})");
    const auto sprites = [] { return World::I().Root().GetComponentsInChildren<SpriteRenderer>(); };
    source->GetComponent<GhostEffect>()->RunGhostFx(Colors::White.WithAlpha(0.6f));
    Step(9);
    // The source's own sprite comes first, followed by three images from oldest to newest. The
    // oldest has faded out and the newest is down from 0.6 to 0.4.
    ASSERT_EQ(sprites().size(), 4u);
    EXPECT_FLOAT_EQ(sprites()[1]->color.a, 0);
    EXPECT_FLOAT_EQ(sprites()[3]->color.a, 0.4f);
    // The images have to finish fading and go even though the object that made them no longer
    // exists.
    source->Destroy();
    Step(12);
    EXPECT_TRUE(sprites().empty());
}

TEST_F(CombatEffectsTest, AFightersAfterImageFadesOverTwentyFrames) {
    const auto ghost = Spawn(R"({"GhostEffectSkeleton": {}})")->GetComponent<GhostEffectSkeleton>();
    const auto body = Spawn(R"({"SpriteRenderer": {}})");
    const auto renderer = body->GetComponent<SpriteRenderer>();
    ghost->StartRoutine(ghost->FadeTrailPart(body, {renderer}));
    // The first of the twenty fades happens at once when the routine starts: 1 - 1/20 = 0.95.
    // Nineteen more steps reach 0, and the body goes one step later.
    EXPECT_FLOAT_EQ(renderer->color.a, 0.95f);
    Step(19);
    EXPECT_EQ(renderer->color.a, 0);
    Step(1);
    EXPECT_FALSE(body);
}

TEST_F(CombatEffectsTest, AShineSweepsAcrossAndLeavesItsWidgetAsItWas) {
    const auto widget =
        Spawn(R"({"RectTransform": {"size": 100}, "UIFlashFX": {"Duration": 1, "Interval": 2, "DelayTime": 0},
        "children": [{"name": "UIFlashFX", "position": [-40, 0], "RectTransform": {"size": 10}, "Image": {}}]})");
    const auto shine = widget->FindChild("UIFlashFX");
    Wait(0.5f);
    EXPECT_NEAR(shine->GetComponent<Image>()->color.a, 0.8f, 0.02f);
    EXPECT_NEAR(widget->LocalScale().x, 1.1f, 0.01f);
    Wait(1);
    EXPECT_EQ(shine->LocalPosition(), Vec2(40, 0));
    EXPECT_EQ(widget->LocalScale(), Vec2(1, 1));
    // At 2.1 s the next sweep has begun and the shine is back on the left, so the interval of 2 s
    // runs from start to start, not from the end of a sweep.
    Wait(0.6f);
    EXPECT_LT(shine->LocalPosition().x, 0);
}

TEST_F(CombatEffectsTest, TheHitCounterCountsARunAndStartsOverAfterTwoSeconds) {
    const auto panel = Spawn(R"({"children": [{"name": "Counter", "HitCountEffect": {"EffectAnimator": "."},
        "Animator": {"clips": {"anim_01": {}, "anim_02": {}}},
        "children": [{"name": "NUMBER_0${n}", "repeat": 2, "Text": {}}]}]})");
    HitCountEffect& counter = *panel->GetComponentInChildren<HitCountEffect>();
    const auto hit = [&counter] {
        counter.SetHit();
        return counter.EffectAnimator->CurrentClip() + ' ' + counter.NUMBER_01->GetText() + ' ' +
               counter.NUMBER_02->GetText();
    };
    hit();
    counter.ForceHide();
    EXPECT_EQ(hit(), "anim_01 1 ");
    Wait(1.9f);
    // The clip changes after the first hit of a run, and the two labels show the previous and the
    // current count. The gap of 1.9 s stays inside the run.
    EXPECT_EQ(hit(), "anim_02 1 2");
    EXPECT_EQ(hit(), "anim_02 2 3");
    EXPECT_TRUE(panel->IsActiveSelf());
    Wait(2.1f);
    EXPECT_FALSE(panel->IsActiveSelf());
    // Compares just the beginning, so the second label may hold any text here.
    EXPECT_THAT(hit(), testing::StartsWith("anim_01 1"));
}

}  // namespace
