/*
 * Plays the control components of ultimates in short duels and checks positions, states, colliders
 * and lost health at chosen moments. Stand sets up the duel, Run swaps a fighter's ultimate for a
 * single template built from a JSON fragment and starts it, and Do or Await then lets time pass.
 * Stand has to come before Run, because Run writes into the move data of the fighters that the
 * duel has set up. Tests that loop over separate cases set up a new duel in each round, so that
 * losses and positions start afresh. Expected losses are given as numbers of hits.
 */
#include <fmt/core.h>

#include "battle/camera/BattleCamera.h"
#include "engine/assets/Resources.h"
#include "engine/draw/SpriteRenderer.h"
#include "skills/multihit/DelayMultiHitSkill.h"
#include "skills/rope/LeeCatchSkill.h"
#include "skills/rope/LeeRope.h"
#include "support/SkillTest.h"

namespace {

using enum HitDataIndexName;
using enum StateID;

constexpr int Lash = 8;

// One normal hit on everything near, at once.
constexpr std::string_view Blow = R"({"extends": "Skills/Flurry", "name": "Blow", "set": {"size": [200, 200]},
                                      "DelayMultiHitSkill": {"BigHitAtLast": false}})";

class SkillControls : public SkillTest {
protected:
    void SetUp() override {
        SkillTest::SetUp();
        Stand(-30, 30);
    }

    // The ultimate's hits move nobody.
    void Stand(float playerX, float npcX) {
        // The duel comes first, since the loop below changes the fighters it has set up. Clearing
        // the push keeps later position checks exact, and a multiplier of 1 lets losses be
        // compared with plain Damage values.
        Duel(0, 0, playerX, npcX);
        for (BaseCharacter* fighter : {&Player(), &Npc()}) {
            fighter->damageMultiplier = 1;
            fighter->RequireHitData(ULTIMATE_MOVE_1).pushVector = {};
        }
    }

    // Starts an ultimate that is nothing but this control, and would last nine seconds. BLOW stands for `Blow`.
    static void Run(BaseCharacter& owner, std::string members) {
        // Replaces the marks one after another until none is left. The loop ends because the
        // search is case-sensitive: the inserted text has the name "Blow" in it but not "BLOW".
        for (size_t at; (at = members.find("BLOW")) != std::string::npos;) members.replace(at, 4, Blow);
        UltimateMoveData& move = owner.currentPowerData().ultimateMoveData;
        // Wipes the fighter's own ultimate, so that the projectile added below is the only one and
        // what happens comes from the tested control.
        move = {};
        move.endTime = 9;
        // The fragment goes in as an argument, so its braces stay as they are. Only the braces of
        // the format string itself have to be doubled.
        move.projectiles.emplace_back().prefab =
            Resources::ParseTemplate(fmt::format(R"({{"extends": "FX/Lasting", {}}})", members));
        StartUltimate(owner);
    }

    // Health lost to so many normal and big hits; Hits(3, 1) is three times ULTIMATE_MOVE_1 plus
    // once ULTIMATE_MOVE_0. The damage is the player's, but it also serves for hits by the
    // opponent, since Stand gives both sides fighter 0 and a multiplier of 1.
    static int Hits(int normal, int big = 0) {
        return normal * Damage(Player(), ULTIMATE_MOVE_1) + big * Damage(Player(), ULTIMATE_MOVE_0);
    }
    static bool CanBeHit(const BaseCharacter& fighter) { return fighter.bodyCollider->IsEnabled(); }
    static float Y(const BaseCharacter& fighter) { return fighter.Obj().Position().y; }
};

TEST_F(SkillControls, EveryFightersDashAttackLandsFourBlowsAndEndsItsState) {
    for (int id = 0; id < 32; ++id) {
        SCOPED_TRACE(id);
        // Even numbers attack from the left and odd ones from the right, so both directions are
        // covered.
        const float x = id % 2 ? 30 : -30;
        Duel(id, 0, x, -x);
        Player().damageMultiplier = 1;
        // Puts the time limit far away, so that the return to idle has to come from the attack
        // itself and not from this limit.
        Player().currentPowerData().superMoveData.EndTime = 99;
        Player().ChangeState(Player().superSkillState);
        Await(Player(), IdleStateID);
        EXPECT_EQ(Lost(Npc()), 3 * Damage(Player(), SUPER_ATK_PUSH) + Damage(Player(), SUPER_ATK_2));
        EXPECT_EQ(Lost(Player()), 0);
    }
}

// At speed 20 for 0.5 s the dash covers 10 units, from -30 to -20, and stays well short of the
// opponent at 30. The checks at 0.45 s and 0.6 s lie on either side of the limit. The owner takes
// the DASH_ATK damage itself.
TEST_F(SkillControls, ADashThatRunsOutOfTimeTripsItsOwner) {
    Run(Player(), R"("DashAndHitSkillControl": {"DashAnim": "skill/dash", "DashSpeed": 20, "DashTime": 0.5})");
    Do("wait 0.45");
    EXPECT_EQ(Player().stateID(), UltimateSkillStateID);
    Do("wait 0.15");
    EXPECT_EQ(Player().stateID(), HitNormalStateID);
    EXPECT_EQ(Lost(Player()), Damage(Player(), DASH_ATK));
    EXPECT_NEAR(X(Player()), -20, 1);
}

TEST_F(SkillControls, ARunWithNoTimeLimitMissesAtTheEdgeOfTheView) {
    // Without a body the opponent cannot be touched, which leaves the edge of the view as the only
    // thing to end the run.
    Npc().bodyCollider->SetEnabled(false);
    Run(Player(), R"("RunAndHitSkillControl": {"DetectOffset": 10})");
    Do("wait 0.1");
    EXPECT_FALSE(CanBeHit(Player()));
    Await(Player(), HitNormalStateID, 2);
    // Measured from the camera, the owner has to stop between 10 and 30 units short of the right
    // edge.
    EXPECT_NEAR(X(Player()) - BattleCamera::I().Obj().Position().x, BattleCamera::I().GetRight() - 20, 10);
    EXPECT_EQ(Lost(Player()), Damage(Player(), ULTIMATE_MOVE_LOSE));
    EXPECT_TRUE(CanBeHit(Player()));
}

// The opponent runs into a blocking player. With BrokenAtFirst the player loses one normal hit and
// the runner nothing; without it the guard holds and the runner pays ULTIMATE_MOVE_LOSE. The hit
// type has to read Normal afterwards, or later hits would break guards too.
TEST_F(SkillControls, AGuardStopsARunUnlessItsFirstHitIsBrokenAndOnlyThatOneIs) {
    for (const bool isBroken : {false, true}) {
        Stand(-30, 30);
        Do("down BLOCK-Button; wait 0.1");
        // The main object is due only after 5 s, far beyond this test, so the contact hit alone is
        // counted. The bool is formatted as true or false, which is valid JSON.
        Run(Npc(), fmt::format(R"("RunAndHitSkillControl": {{"DetectOffset": 10, "BrokenAtFirst": {},
            "DashAnim": "skill/finisher", "DamageObject": {{"timeCreate": 5}}}})",
                               isBroken));
        Do("wait 0.4; up BLOCK-Button");
        EXPECT_EQ(Lost(Player()), isBroken ? Hits(1) : 0);
        EXPECT_EQ(Lost(Npc()), isBroken ? 0 : Damage(Npc(), ULTIMATE_MOVE_LOSE));
        EXPECT_EQ(Npc().RequireHitData(ULTIMATE_MOVE_1).hitType, HitType::Normal);
    }
}

TEST_F(SkillControls, ARunWithoutTemplatesHitsDirectlyAndEndsAfterItsSecondAnimation) {
    // DetectOffset equals the 60 units between the fighters, so the run finds its target at once.
    // The contact and the additions at 0.2 s and 0.4 s make three normal hits by 0.6 s, and the
    // main object at 0.7 s adds the big one.
    Run(Player(),
        R"("RunAndHitSkillControl": {"DetectOffset": 60, "DashAnim": "skill/palm", "SkillAnim": "skill/finisher",
        "DamageObject": {"timeCreate": 0.7}, "AdditionNormalDamageObject": [{"timeCreate": 0.2}, {"timeCreate": 0.4}]})");
    Do("wait 0.6");
    EXPECT_EQ(Lost(Npc()), Hits(3));
    EXPECT_FALSE(CanBeHit(Player()));
    Do("wait 0.6");
    EXPECT_EQ(Lost(Npc()), Hits(3, 1));
    EXPECT_TRUE(CanBeHit(Player()));
    EXPECT_EQ(Player().Skeleton().AnimationName(), "skill/finisher");
    Await(Player(), IdleStateID, 0.2);
}

// The additional entry names a prefab of its own, yet the main object's Blow has to appear again
// at 0.3 s. Contact, main object and repetition make three hits; if the entry's own prefab were
// used, there would be two.
TEST_F(SkillControls, AnAdditionalEntryRepeatsTheMainObjectAndNotItsOwn) {
    for (const auto& [control, mainObject] :
         {std::pair{"RunAndHitSkillControl", "DamageObject"}, {"DashAndHitSkillControl", "DamageObjectCombo1"}}) {
        Stand(-30, 30);
        Run(Player(), fmt::format(R"("{}": {{"DetectOffset": 60, "DashAnim": "skill/finisher", "{}": {{"prefab": BLOW}},
            "AdditionNormalDamageObject": [{{"prefab": "FX/Nothing", "timeCreate": 0.3}}]}})",
                                  control, mainObject));
        Do("wait 0.6");
        EXPECT_EQ(Lost(Npc()), Hits(3)) << control;
    }
}

TEST_F(SkillControls, ARunAndTeleportComesOutBehindAndPlaysItsFinalAnimationOnce) {
    // The owner starts on the right, so the target offset of 25 is mirrored: -30 - 25 = -55, on
    // the far side of the opponent.
    Stand(30, -30);
    Run(Player(), R"("RunAndTeleportSkillControl": {"DetectOffset": 60, "SkillAnim": "skill/palm",
        "SkillAnimFinal": "skill/recover", "TargetPosition": [25, 0], "DamageObject": {"timeCreate": 5}})");
    Do("wait 1");
    EXPECT_NEAR(X(Player()), -55, 1);
    EXPECT_TRUE(CanBeHit(Player()));
    // Above 1 the animation has run past its end, so it was not started again.
    EXPECT_GT(Player().AnimatorNormalizedTime(), 1);
    Await(Player(), IdleStateID, 0.25);
}

TEST_F(SkillControls, ACatchHaulsInEvenAnOpponentThatItsHookHasMissed) {
    // The hook's box is only 0.1 wide, so it misses. At 0.3 s the opponent still stands at 30
    // while the hook exists; by 0.8 s it has been hauled in and hit once, and the hook is gone.
    Run(Player(), R"("CatchAndHitSkillControl": {"DetectOffset": 10, "PrepareAnim": "skill/rope_throw",
        "DashAnim": "skill/rope_hold", "SkillAnim": "skill/finisher", "DamageObject": {"timeCreate": 5},
        "bulletObject": {"BoxCollider": {"size": [0.1, 0.1]}, "LeeCatchSkill": {}}})");
    Do("wait 0.3");
    EXPECT_EQ(All<LeeCatchSkill>().size(), 1u);
    EXPECT_EQ(X(Npc()), 30);
    Do("wait 0.5");
    EXPECT_EQ(X(Player()), -30);
    EXPECT_LT(X(Npc()), -10);
    EXPECT_EQ(Lost(Npc()), Hits(1));
    EXPECT_TRUE(All<LeeCatchSkill>().empty());
}

TEST_F(SkillControls, TheRopeGoesWhenTheHaulLands) {
    Duel(Lash);
    StartUltimate(Player());
    // The rope has to be seen first. Without this wait the final check would also pass if no rope
    // had ever appeared.
    Await([] { return !All<LeeRope>().empty(); });
    Await([] { return !All<DelayMultiHitSkill>().empty(); });
    EXPECT_TRUE(All<LeeRope>().empty());
}

TEST_F(SkillControls, OnlyATeleportThatVanishesFirstHitsWhatItPasses) {
    // Each phase comes out beyond the opponent at 30, seen from where the owner stands: 30 + 20 =
    // 50, then 30 - 25 = 5, then 30 + 30 = 60. Only the second phase has both HitWhenTeleport and
    // NeedTeleportIn, so the loss stays at one hit.
    Run(Player(), R"("TeleportSkillControl": {"TeleportPhases": [
        {"SkillAnimation": "skill/palm", "TargetPosition": [20, 0], "HitWhenTeleport": true},
        {"SkillAnimation": "skill/palm", "TargetPosition": [25, 0], "HitWhenTeleport": true, "NeedTeleportIn": true},
        {"SkillAnimation": "skill/palm", "TargetPosition": [30, 0], "NeedTeleportIn": true}]})");
    // The waits add up, so the checks fall at 0.3 s, 1 s and 3 s.
    for (const auto& [seconds, x, hits] : {std::tuple{0.3, 50, 0}, {0.7, 5, 1}, {2.0, 60, 1}}) {
        Do(fmt::format("wait {}", seconds));
        EXPECT_NEAR(X(Player()), x, 1);
        EXPECT_EQ(Lost(Npc()), Hits(hits));
    }
    EXPECT_EQ(Player().stateID(), UltimateSkillStateID);
    EXPECT_FALSE(CanBeHit(Player()));
}

TEST_F(SkillControls, AHastyTeleportMarksTheOpponentOnlyIfItsPreparationPlaysOut) {
    for (const bool vanishes : {true, false}) {
        Stand(-30, 30);
        // NeedTeleportIn is the only thing that differs between the rounds. It decides whether the
        // mark ends up on the opponent, while the time scale of 1.2 applies in both.
        Run(Player(), fmt::format(R"("TeleportSkillControl": {{"isBulletHit": true, "isMightGuy": true,
            "PrepareAnim": "basic_anim/teleport_in", "bulletHit": {{"name": "Mark"}},
            "TeleportPhases": [{{"SkillAnimation": "skill/palm", "TargetPosition": [20, 0], "NeedTeleportIn": {}}}]}})",
                                  vanishes));
        Do("wait 1");
        EXPECT_EQ(bool(Npc().Obj().FindChild("Mark")), vanishes);
        EXPECT_EQ(Player().Skeleton().stateTimeScale, 1.2f);
    }
}

// A fragment for Run, which fills in the BLOW mark; it is not complete JSON by itself.
constexpr std::string_view TimeBreak = R"("TimeBreakControl": {"EnemyOffset": 20, "NormalHitEffect": BLOW,
    "AnimPlayList": [{"AnimName": "skill/palm", "PlayTime": 0.2, "repeat": 4}]})";

TEST_F(SkillControls, ATimeBreakStrikesTwiceFromTheSideOfTheMiddle) {
    Run(Player(), std::string(TimeBreak));
    Do("wait 0.35");
    // EnemyOffset is taken off the opponent's place: 30 - 20 = 10.
    EXPECT_EQ(X(Player()), 10);
    EXPECT_FALSE(CanBeHit(Player()));
    Do("wait 0.35");
    EXPECT_EQ(Lost(Npc()), Hits(2));
    Do("wait 0.3");
    EXPECT_EQ(Lost(Npc()), Hits(2, 1));
    EXPECT_TRUE(CanBeHit(Player()));
}

TEST_F(SkillControls, AGuardedTimeBreakLeavesNoMultiHit) {
    Do("down BLOCK-Button; wait 0.1");
    Run(Npc(), std::string(TimeBreak));
    // The multi-hit comes from the Blow template, so none may show up within a second of the
    // guarded strike.
    EXPECT_FALSE(Game().WaitUntil([] { return !All<DelayMultiHitSkill>().empty(); }, 1));
    EXPECT_EQ(Lost(Player()), 0);
}

TEST_F(SkillControls, AnAwakeningGlowsPassesThroughAndUndoesItAllWhenCutShort) {
    Run(Player(), R"("UltraInstictControl": {"EnemyOffset": 20, "HitEffect": BLOW, "CustomHurtAnimation": "skill/held",
        "AnimPlayList": [{"PlayTime": 0.6}, {"PlayTime": 0}, {"PlayTime": 5}]})");
    // A reference to the live colour, so each check below reads the value of that moment.
    const Color& glow = Player().Obj().FindDeep("Body white tex")->GetComponent<SpriteRenderer>()->color;
    Do("wait 0.25");
    EXPECT_NEAR(glow.a, 0.5f, 0.1f);
    Do("wait 1");
    EXPECT_EQ(glow.a, 1);
    EXPECT_EQ(X(Player()), 50);
    EXPECT_EQ(Lost(Npc()), Hits(1));
    EXPECT_EQ(Npc().Skeleton().AnimationName(), "skill/held");

    // The opponent strikes the owner, which cuts the skill short. The glow has to be gone soon
    // after, and the owner's next hit must no longer show the custom hurt animation.
    Strike(Npc(), ATK_COMBO_1);
    Do("wait 0.1");
    EXPECT_EQ(glow.a, 0);
    Strike(Player(), ULTIMATE_MOVE_2);
    EXPECT_NE(Npc().Skeleton().AnimationName(), "skill/held");
}

TEST_F(SkillControls, ThunderDropsEachObjectOnceOnTheOpponentAndLetsAnInterruptedOwnerFall) {
    Stand(30, -30);
    Run(Player(), R"("ThunderSkillControl": {"MoveData": [{"MoveOffset": [0, 20], "MoveTime": 0.2, "repeat": 9}],
        "BulletConfig": [{"prefab": BLOW, "offset": [4, 7], "timeCreate": 0.1, "repeat": 2}, {"prefab": BLOW, "timeCreate": 1}]})");
    Await([] { return !All<DelayMultiHitSkill>().empty(); });
    // The offset is added to the opponent's x without mirroring, -30 + 4 = -26, although the owner
    // faces left. Its height counts from 0 and not from the 10 at which a fighter stands.
    EXPECT_EQ(All<DelayMultiHitSkill>().at(1)->Obj().Position(), Vec2(-26, 7));
    Do("wait 0.2");
    EXPECT_GT(Y(Player()), 30);
    // Struck before the third object is due at 1 s, the owner drops back to the ground and only
    // the first two objects hit.
    Strike(Npc(), ATK_COMBO_1);
    Do("wait 1");
    EXPECT_EQ(Y(Player()), 10);
    EXPECT_EQ(Lost(Npc()), Hits(2));
}

TEST_F(SkillControls, AnImmuneOwnersWaitingShotTurnsWithItUntilItStarts) {
    Run(Player(), R"("ImmuteSkillControl": {"BulletConfig": [{"prefab": BLOW, "startDelay": 0.5}]})");
    // Puts the opponent behind the owner while the shot still waits out its 0.5 s, so the shot has
    // to turn to the left with its owner.
    Do("wait 0.1; set p2.x -60; wait 0.2");
    EXPECT_FALSE(CanBeHit(Player()));
    EXPECT_EQ(All<DelayMultiHitSkill>().at(0)->Obj().Right(), Vec2(-1, 0));
    EXPECT_EQ(Lost(Npc()), 0);
    Do("wait 0.4");
    EXPECT_EQ(Lost(Npc()), Hits(1));
}

// Builds a globe fragment in which each leg climbs 10 units in 0.1 s. With two legs the last
// becomes the dive at the opponent; with one there is no dive.
std::string Globe(int smallHits, int legs) {
    return fmt::format(R"("layer": "SKILL", "CircleCollider": {{"radius": 60}},
        "EnergyGlobeControl": {{"SmallHitNum": {}, "MoveSpeed": 100,
                                "MoveData": [{{"MoveOffset": [0, 10], "MoveTime": 0.1, "repeat": {}}}]}},
        "children": [{{"name": "BeginEffect"}}, {{"name": "AttackEffect"}}])",
                       smallHits, legs);
}

TEST_F(SkillControls, AGlobeSpacesItsSmallHitsAndEndsWithABigOne) {
    // Its dive takes 0.58 s, which has room for four.
    for (const auto& [allowed, dealt] : {std::pair{1, 1}, {9, 4}}) {
        Stand(-30, 30);
        Run(Player(), Globe(allowed, 2));
        Await(Player(), IdleStateID, 1);
        EXPECT_EQ(Lost(Npc()), Hits(dealt, 1));
    }
}

TEST_F(SkillControls, AGlobeWithOneLegNeverDivesAndABeamEndsOneThatDoes) {
    Run(Player(), Globe(1, 1));
    Do("wait 1");
    // One leg lifts the owner from 10 to 20, and there it stays.
    EXPECT_EQ(Player().Obj().Position(), Vec2(-30, 20));

    Stand(-60, 60);
    // A beam with no speed stands in the way of the dive. The owner has to return to idle while
    // still above the ground, without having hurt the opponent.
    Launch(Npc(), R"({"extends": "Skills/Beams/Beam", "Kameha": {"moveSpeed": 0}})");
    Run(Player(), Globe(1, 2));
    Await(Player(), IdleStateID, 1);
    EXPECT_GT(Y(Player()), 10);
    EXPECT_EQ(Lost(Npc()), 0);
}

}  // namespace
