/*
 * Launches skills that hit several times or over an area and compares the health lost with sums of
 * the attacker's damage values. A table drives most tests: each row holds a skill's template and
 * what is expected of it, and a new duel for each row clears the losses of the one before. Later
 * tests cover slowing, collisions with beams, interruption, the choice of hit data and following a
 * target.
 */
#include <fmt/core.h>

#include "skills/multihit/AreaSkills.h"
#include "skills/multihit/DelayMultiHitSkill.h"
#include "support/SkillTest.h"

namespace {

using enum HitDataIndexName;

class MultiHitSkillsTest : public SkillTest {
protected:
    int Light() const { return Damage(Player(), ULTIMATE_MOVE_1); }
    int Final() const { return Damage(Player(), ULTIMATE_MOVE_0); }

    const std::string ball = Bare(R"("Genki": {"moveSpeed": 120})");
    const std::string ghost = Bare(R"("GhostSkill": {"moveSpeed": 120})");
    // The burst that the star leaves would strike after 9 s, longer than these tests wait. Damage
    // seen from a star is therefore its own hit and not the explosion's.
    const std::string star = Bare(R"("StarDustSkill": {"moveSpeed": 120, "targetOffset": [0, 8], "HitSkill":
        {"extends": "FX/Lasting", "CircleCollider": {}, "ExplosionSkill": {"checkHitTime": 9}}})",
                                  4);
};

TEST_F(MultiHitSkillsTest, EachDealsItsOwnCountOfHits) {
    // Rows pair a skill and its launch offset with the number of light and final hits. For
    // example, three strike times give 2 light and 1 final, or 3 light when the last is not to be
    // big. Rows with 0 and 0 are misses: flying straight overhead, standing out of range, or being
    // destroyed at 0.2 s before a check at 0.5 s.
    const struct {
        std::string skill;
        Vec2 offset;
        int light, final;
    } cases[] = {
        {ball, {10, 5}, 5, 1},
        {Bare(R"("Genki": {"moveSpeed": 120, "MaxNormalHit": 2})"), {0, 40}, 2, 1},
        {Bare(R"("Genki": {"moveSpeed": 120, "DirectionOPP": false})"), {0, 40}, 0, 0},
        {Bare(R"("GenkiSimple": {"moveSpeed": 120})"), {10, 5}, 5, 1},
        {ghost, {0, 40}, 0, 1},
        {star, {0, 40}, 1, 0},
        {Bare(R"("KillSelf": {"targetRadius": 100, "targetTime": 1})"), {0, 0}, 2, 1},
        {Bare(R"("KillSelf": {"targetRadius": 40, "targetTime": 1})"), {0, 0}, 0, 0},
        // It reaches twice its collider's radius.
        {Bare(R"("ExplosionSkill": {"checkHitTime": 0.2})"), {36, 0}, 0, 1},
        {Bare(R"("ExplosionSkill": {"checkHitTime": 0.2})"), {28, 0}, 0, 0},
        {Bare(R"("ExplosionSkill": {"checkHitTime": 0.5, "DestroyTime": 0.2})"), {60, 0}, 0, 0},
        {Bare(R"("DelayMultiHitSkill": {"HitCheckTime": [0.2, 0.4, 0.6]})"), {60, 0}, 2, 1},
        {Bare(R"("DelayMultiHitSkill": {"HitCheckTime": [0, 0, 0], "BigHitAtLast": false})"), {60, 0}, 3, 0},
    };
    for (const auto& [skill, offset, light, final] : cases) {
        Duel();
        Launch(Player(), skill, offset);
        Do("wait 2");
        EXPECT_EQ(Lost(Npc()), light * Light() + final * Final()) << skill;
        EXPECT_EQ(Lost(Player()), 0) << skill;
    }
}

TEST_F(MultiHitSkillsTest, ABallSlowsAndShowsItsEffectWhileItGrindsAndThenLeavesTheView) {
    Duel();
    const Ref<Object> wheel = Launch(Player(), Bare(R"("TenTenGenki": {"moveSpeed": 120, "DirectionOPP": false},
        "children": [{"name": "HitEffect"}])"));
    EXPECT_FALSE(wheel->Child(0).IsActiveSelf());
    Await([] { return Lost(Npc()) > 0; });
    const float x = wheel->Position().x;
    Do("wait 0.5");
    // While it grinds, the ball moves at a sixth of its speed: 120 / 6 = 20 a second, so 10 in
    // half a second.
    EXPECT_NEAR(wheel->Position().x - x, 120 / 6 * 0.5, 1);
    EXPECT_EQ(Lost(Npc()), 4 * Light());
    EXPECT_TRUE(wheel->Child(0).IsActiveSelf());
    // The closing hit puts the opponent into this state, which also marks the end of the grinding,
    // so the effect has to be hidden again.
    Await(Npc(), StateID::HitHardStateID);
    EXPECT_FALSE(wheel->Child(0).IsActiveSelf());
    Await([&] { return !wheel; });
}

TEST_F(MultiHitSkillsTest, TheyDifferInWhatABeamAndABlowToTheOwnerDoToThem) {
    // The braces are left open on purpose: a row either closes them or first adds another field.
    const std::string timed = R"("DelayMultiHitSkill": {"HitCheckTime": [0.05, 2])";
    const struct {
        std::string skill;
        bool beamEndsUltimate, outlastsBeam, outlastsBlow;
    } cases[] = {
        {ball, true, true, false},
        {ghost, true, false, true},
        {star, true, false, true},
        {Bare(R"("KillSelf": {"targetRadius": 12, "targetTime": 2})"), true, true, true},
        {Bare(R"("ExplosionSkill": {"checkHitTime": 0.05})"), true, true, true},
        {Bare(timed + "}"), true, true, false},
        {Bare(timed + R"(, "HitOtherBlast": false})"), false, true, false},
    };
    for (const auto& [skill, beamEndsUltimate, outlastsBeam, outlastsBlow] : cases) {
        SCOPED_TRACE(skill);
        Duel();
        // The beam hangs 55 in front of the opponent, which is close to the player, so the skill
        // launched there touches it at once.
        const Ref<Object> beam = Launch(Npc(), HangingShot(SkillTag::Beam), {55, 20});
        StartUltimate(Player());
        const Ref<Object> met = Launch(Player(), skill, {0, 20});
        Do("wait 0.1");
        EXPECT_EQ(Player().stateID() == StateID::IdleStateID, beamEndsUltimate);
        EXPECT_EQ(bool(met), outlastsBeam);

        // The beam and the first skill are cleared away so that the second launch meets nothing
        // but the blow to its owner.
        beam->Destroy();
        if (met) met->Destroy();
        Do("wait 0.05");
        const Ref<Object> struck = Launch(Player(), skill, {0, 20});
        Strike(Npc(), ATK_COMBO_1);
        Do("wait 0.1");
        EXPECT_EQ(bool(struck), outlastsBlow);
    }
}

TEST_F(MultiHitSkillsTest, AStarBurstsOnceAndSpendsItsHitOnWhateverItMeetsFirst) {
    Duel();
    // On the ground and on the opponent in the same frame.
    Launch(Player(), star, {56, -5});
    Do("wait 0.1");
    // Touching two things in one frame must not burst the star twice or deal the hit twice.
    EXPECT_EQ(All<ExplosionSkill>().size(), 1u);
    EXPECT_EQ(Lost(Npc()), Light());

    // Measured from fighters who stand 60 apart and face each other, 50 from one and 10 from the
    // other is the same spot. The star therefore meets the obstacle at once, and its burst does no
    // damage to the opponent.
    Launch(Npc(), Bare(R"("name": "Obstacle")", 2), {50, 30});
    Launch(Player(), star, {10, 30});
    Await([] { return All<ExplosionSkill>().size() == 2; });
    EXPECT_EQ(Lost(Npc()), Light());
}

TEST_F(MultiHitSkillsTest, TimedStrikesPickTheirHitsByTheirFlags) {
    // Each row gives the flags, the hit used before the last strike and the hit used for the last.
    // With both flags set, the stun hit wins for the last strike while the earlier one stays a
    // super hit.
    const std::tuple<std::string, HitDataIndexName, HitDataIndexName> cases[] = {
        {R"("HitStunAtLast": true)", ULTIMATE_MOVE_1, ULTIMATE_MOVE_2},
        {R"("isHitSupperComboAtLast": true)", SUPER_ATK_1, SUPER_ATK_2},
        {R"("isHitSupperComboAtLast": true, "HitStunAtLast": true)", SUPER_ATK_1, ULTIMATE_MOVE_2},
    };
    for (const auto& [flags, first, last] : cases) {
        Duel();
        const Ref<Object> strikes = Launch(
            Player(), Bare(fmt::format(R"("DelayMultiHitSkill": {{"HitCheckTime": [0, 0.1], {}}})", flags)), {60, 0});
        Await([&] { return !strikes; });
        EXPECT_EQ(Lost(Npc()), Damage(Player(), first) + Damage(Player(), last)) << flags;
    }
}

TEST_F(MultiHitSkillsTest, TimedStrikesFollowTheirTargetAndStopAtItsDeath) {
    Duel();
    const Ref<Object> strikes = Launch(
        Player(), Bare(R"("DelayMultiHitSkill": {"HitCheckTime": [0.2, 5], "AutoDestroyIfEnemyDie": true})"), {60, 0});
    // The opponent moves to 70 before the strike at 0.2 s, so a strike that stayed at its launch
    // point would miss.
    strikes->GetComponent<DelayMultiHitSkill>()->FollowHitTarget(Npc().Obj());
    Npc().SetHP(1);
    Do("set p2.x 70; wait 0.4");
    EXPECT_TRUE(Npc().isDead());
    // The second strike is not due until 5 s, so the object is gone this early because its target
    // died.
    EXPECT_FALSE(strikes);
}

}  // namespace
