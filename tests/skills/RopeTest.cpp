/*
 * Throws a rope with a separate hook and checks the rope's shape as well as the catch. The hook
 * deals the damage while the rope only stretches, holds and shrinks, so the two have to agree in
 * timing. Both are launched by one helper during an ultimate, and the last test reads the hit data
 * that a catch changes.
 */
#include "support/SkillTest.h"

namespace {

using enum HitDataIndexName;

class RopeTest : public SkillTest {
protected:
    static Ref<Object> Throw(BaseCharacter& owner) {
        // An idle fighter would drop the wind-up's pose.
        owner.currentPowerData().ultimateMoveData.projectiles.clear();
        StartUltimate(owner);
        // The control winds up for the 1.2 s of its animation; the hook is its own.
        Launch(owner, R"({"extends": "FX/Lasting", "CatchAndHitSkillControl": {
            "PrepareAnim": "skill/burst", "DashAnim": "skill/rope_pull", "DashSpeed": 1,
            "bulletObject": {"layer": "SKILL", "CircleCollider": {"radius": 0.1}, "LeeCatchSkill": {"moveSpeed": 100}}}})");
        return Launch(owner, R"({"LeeRope": {"moveSpeedForward": 100, "moveSpeedReturn": 200}})");
    }
    // The rope is scaled about its centre, so its near end lies half a length behind it. At x 0
    // with length 40 that is -20 when facing right and 20 when facing left.
    static float NearEnd(const Object& rope) { return rope.Position().x - rope.Right().x * rope.LocalScale().x / 2; }
};

TEST_F(RopeTest, TheRopeStretchesStandsAtTheCatchAndShrinksToNothing) {
    for (const float side : {1.0f, -1.0f}) {
        Duel(0, 0, -30 * side, 30 * side);
        const Ref<Object> rope = Throw(Player());
        const float nearEnd = NearEnd(*rope);
        Await([] { return Lost(Npc()) > 0; }, 1);
        Do("wait 0.05");
        const float length = rope->LocalScale().x;
        EXPECT_NEAR(length, 45, 5);
        // The near end has to stay where it was while the rope grows, which means that its centre
        // moves by half of what the length gains.
        EXPECT_NEAR(NearEnd(*rope), nearEnd, 0.01);

        Do("wait 0.4");
        EXPECT_EQ(rope->LocalScale().x, length);
        EXPECT_EQ(Lost(Npc()), Damage(Player(), ULTIMATE_MOVE_1));
        Do("wait 0.8");
        EXPECT_EQ(rope->LocalScale().x, 0);
    }
}

TEST_F(RopeTest, TheHookBreaksAGuardForThisBattleOnlyAndLeavesAHardHitHard) {
    Duel();
    Do("down BLOCK-Button");
    Await(Player(), StateID::BlockStateID);
    Throw(Npc());
    Await([] { return Lost(Player()) > 0; }, 1);
    Do("up BLOCK-Button");
    // Catching a guarding fighter rewrites the hit's type in the owner's data. The next duel has
    // to start from Normal again, or the change would leak into later battles.
    EXPECT_EQ(Npc().RequireHitData(ULTIMATE_MOVE_1).hitType, HitType::Broken);

    Duel();
    // Fetched after the new duel has begun, so that the edit below reaches the data of this
    // battle.
    HitData& hit = Npc().RequireHitData(ULTIMATE_MOVE_1);
    EXPECT_EQ(hit.hitType, HitType::Normal);
    hit.hitType = HitType::Hard;
    Throw(Npc());
    Await(Player(), StateID::HitHardStateID, 1);
}

}  // namespace
