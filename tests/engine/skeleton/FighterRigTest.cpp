/*
 * Runs the fighter's skeleton from its template and checks that skins and animations hold
 * together: planted feet, strikes at the right moment, smooth changes and finite geometry. The
 * fixture instantiates the template once per test and reads bone positions from the child objects
 * named after the bones. A change of skin or animation shows in those positions only after a step.
 */
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/EngineTest.h"

namespace {

class FighterRigTest : public EngineTest {
protected:
    // Enlarges the fighter twentyfold, and the distances and heights in the tests are measured at
    // that size.
    FighterRigTest() { fighter->Obj().SetLocalScale(20); }

    Vec2 At(std::string_view bone) const { return fighter->Obj().FindDeep(bone)->Position(); }

    // Must stay declared before rig, which is initialised through it.
    Ref<SkeletonAnimation> fighter =
        Resources::LoadTemplate("Characters/Skeleton").Instantiate()->GetComponent<SkeletonAnimation>();
    const Rig& rig = *fighter->GetRig();
};

TEST_F(FighterRigTest, EveryStyleStandsWithItsFeetPlanted) {
    for (const char* skin : {"Kestrel", "Ember", "Reed", "Crown"}) {
        fighter->SetSkin(skin);
        Step();
        // Taken after the first step with the new skin, so that the change of skin itself does not
        // count as the feet slipping.
        const Vec2 near = At("footR"), far = At("footL");
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            ASSERT_LT(Distance(At("footR"), near) + Distance(At("footL"), far), 0.05f) << skin;
        }
        EXPECT_NEAR(near.y, 1.2f, 0.05f) << skin;
        EXPECT_NEAR(At("head").y, 23, 2) << skin;
    }
}

TEST_F(FighterRigTest, EveryComboStepStrikesOnceAndWithTheLimbOut) {
    int strikes = 0;
    fighter->OnEvent.Subscribe(this, [&](const AnimationEvent&) { ++strikes; });
    for (const char* skin : {"Kestrel", "Ember", "Reed", "Crown"}) {
        fighter->SetSkin(skin);
        for (int step = 1; step <= 4; ++step) {
            strikes = 0;
            // The loop below also ends with the animation, so a combo step without an event fails
            // the checks instead of hanging.
            const auto entry = fighter->SetAnimation(0, fmt::format("attack_basic/attack_basic_0{}", step), false);
            while (strikes == 0 && entry->TrackTime < entry->Duration()) Step();
            // Measured in the very frame of the strike, when at least one hand or foot must be
            // more than 12 units ahead.
            EXPECT_GT(std::max({At("handR").x, At("handL").x, At("footR").x, At("footL").x}), 12) << skin << step;
            // Waits a further full duration, so that a second strike late in the animation would
            // be counted too.
            Wait(entry->Duration());
            EXPECT_EQ(strikes, 1) << skin << step;
        }
    }
}

TEST_F(FighterRigTest, ANewAnimationLeadsOutOfTheOldPoseTheShortWayRound) {
    fighter->SetAnimation(0, "basic_anim/jump", false);
    Wait(1);
    fighter->SetAnimation(0, "basic_anim/idle", true);
    for (int frame = 0; frame < 10; ++frame) {
        // Read before the step, to measure the head's way in one frame. A snap to the new pose, or
        // a bone turning the long way round, would move it by more than the unit allowed.
        const Vec2 head = At("head");
        Step();
        EXPECT_LT(Distance(At("head"), head), 1);
    }
}

TEST_F(FighterRigTest, EveryAnimationAndSkinDrawsSoundlyInOneCall) {
    auto skin = rig.skins.begin();
    for (const auto& [name, animation] : rig.animations) {
        fighter->SetSkin(skin->first);
        // Skins advance together with the animations and wrap at the end, so each animation is
        // tried with one skin and not with every combination.
        if (++skin == rig.skins.end()) skin = rig.skins.begin();
        // One step of 1/60 s now covers a sixth of the animation, whatever its length, so seven
        // steps run from near its start to past its end.
        fighter->timeScale = animation.duration * 10;
        fighter->SetAnimation(0, name, false);
        for (int frame = 0; frame < 7; ++frame) {
            Step();
            DrawList list;
            list.Reset({100, 100});
            fighter->Draw(list);
            ASSERT_LE(list.Commands().size(), 1u) << name;
            // The length is not finite if either coordinate is NaN or infinite, so one test covers
            // both.
            ASSERT_TRUE(std::ranges::all_of(list.Vertices(), [](const auto& vertex) {
                return std::isfinite(Length(vertex.position));
            })) << name;
        }
    }
}

TEST_F(FighterRigTest, EverySkinHasASecondLevelAndPortraits) {
    EXPECT_EQ(rig.skins.size(), 64u);
    for (const auto& [name, skin] : rig.skins) {
        // A skin passes if its own name ends in 2 or if its name with 2 added exists, as with
        // "Ember" and "Ember2".
        EXPECT_TRUE(name.ends_with('2') || rig.FindSkin(name + "2")) << name;
        EXPECT_NO_THROW(Sprite::Load("Portraits/" + name));
        EXPECT_NO_THROW(Sprite::Load("Portraits/" + name + "Full"));
    }
}

}  // namespace
