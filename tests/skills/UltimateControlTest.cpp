/*
 * Tests the controller that plays an ultimate as a list of phases, with strikes, dashes, pulls,
 * flights and bullets of its own. Spar sets up the fighters, and Control assembles the JSON from
 * fragments made by Phase, Moving and Firing and starts the ultimate. HitsWithin and Do then let
 * time pass, and the tests compare the kinds and order of hits, the positions, and whether the
 * opponent is still frozen. Several tests also check that whatever the controller takes from the
 * fighters is given back, however it ends.
 */
#include <fmt/format.h>

#include "battle/fighter/FighterPhysicController.h"
#include "engine/assets/Resources.h"
#include "skills/ultimates/bullets/UltimateSkillBulletMove.h"
#include "skills/ultimates/control/UltimateControlSkill.h"
#include "support/ScriptedUltimateTest.h"

namespace {

class UltimateControlTest : public ScriptedUltimateTest {
protected:
    // The configuration fills CheckStateManager, and the phases are joined with commas by the
    // caller. Anything passed as more stands in front of other entries and has to bring its own
    // trailing comma.
    static Ref<Object> Control(std::string_view configuration, std::string_view phases, std::string_view more = "") {
        return Play("UltimateControlSkill", fmt::format(R"({} "CheckStateManager": {{{}}}, "ControlStates": [{}])",
                                                        more, configuration, phases));
    }

    // A phase of one second.
    static std::string Phase(std::string_view steps = R"("isPullEnemy": false)") {
        // The steps follow a comma and so must not be empty; the default is a switch that is
        // turned off.
        return fmt::format(R"({{"CheckNameAnim": {{"nameAnim": "skill/summon"}}, {}}})", steps);
    }

    static std::string Moving(std::string_view switches) {
        return fmt::format(R"("CheckMove": {{"moveSpeed": 200, "percentMoveSlow": 1}}, "CheckBasicState": {{{}}})",
                           switches);
    }

    // A phase that spawns the same bullet at each of the frames.
    static std::string Firing(std::string_view configuration, const std::vector<int>& frames = {0}, int height = 0) {
        // The bullet entry is repeated as often as there are frames, because a list of frames
        // without matching bullets is refused when the template loads. Frames {0, 1, 2} give a
        // repeat of 3.
        return Phase(
            fmt::format(R"("CheckSpawnBullet": {{"isSpawnBullet": true, "frameToSpawnBullet": [{}], "bullet": [{{
            "repeat": {}, "projectile": {{"prefab": "Skills/Scripted/Bullet", "offset": [0, {}]}},
            "CheckStateManager": {{"CheckCollider": {{"isCircleCollider": true, "radius": 2}}, {}}}}}]}})",
                        fmt::join(frames, ","), frames.size(), height, configuration));
    }

    // The index follows the order in the list of live bullets; at() throws if that bullet has not
    // been spawned.
    static Object& Bullet(size_t index) { return All<UltimateSkillBulletMove>().at(index)->Obj(); }
    // A fighter counts as frozen if it is paused or if its skeleton stands still.
    static bool IsFrozen() { return Npc().isPause || Npc().Skeleton().timeScale == 0; }

    const std::string mReporting = R"("CheckBasicState": {"isCheckHit": true, "isBulletCheckHit": true},
        "CheckMove": {"isMove": true, "moveSpeed": 200, "percentMoveSlow": 1})";
    // The index counts from 0, so the strike at frame 9 is the stun. The one at frame 3 is normal
    // and the last one is final.
    const std::string mThreeStrikes =
        Phase(R"("CheckCombatEnemy": {"isCombatEnemy": true, "frameToCombatEnemy": [3, 9, 15], "IndexToStunHit": 1})");
};

TEST_F(UltimateControlTest, StrikesComeAtTheirFramesAndTheFirstThawsTheOpponent) {
    // The fighters stand only 16 units apart, so the strikes reach without a dash.
    Spar(-8, 8);
    Control("", mThreeStrikes);
    EXPECT_TRUE(IsFrozen());
    EXPECT_EQ(HitsWithin(0.2), Hits{Normal});
    EXPECT_FALSE(IsFrozen());
    EXPECT_EQ(HitsWithin(0.2), Hits{Stun});
    EXPECT_EQ(HitsWithin(0.5), Hits{Final});
    // The last strike does not end the ultimate; the phase plays out its full second first.
    EXPECT_TRUE(InUltimate());
    Do("wait 0.2");
    EXPECT_FALSE(InUltimate());
}

TEST_F(UltimateControlTest, AFreezeWithoutAHitRunsOut) {
    Spar();
    // No strike comes to thaw the opponent, so the limit of 0.5 s has to do it, between the checks
    // at 0.4 s and 0.6 s. The ultimate itself goes on.
    Control("", Phase(), R"("durationToTimeScale": 0.5,)");
    Do("wait 0.4");
    EXPECT_TRUE(IsFrozen());
    Do("wait 0.2");
    EXPECT_FALSE(IsFrozen());
    EXPECT_TRUE(InUltimate());
}

TEST_F(UltimateControlTest, ADashStrikesOnceItHasArrivedHoweverItOpens) {
    for (const char* opening : {R"("isDash": true)", R"("isDash": true, "isFirstPrepare": true)"}) {
        SCOPED_TRACE(opening);
        Spar(50, -50);
        const bool prepares = std::string_view(opening).find("Prepare") != std::string_view::npos;
        // An opening with isFirstPrepare uses up a phase before the dash, so it gets one more. The
        // strikes come last in both lists.
        Control(Moving(opening), Phase() + "," + (prepares ? Phase() + "," : "") + mThreeStrikes);
        EXPECT_EQ(HitsWithin(3), (Hits{Normal, Stun, Final}));
        // The owner has to stop about 20 units in front of the opponent at -50, on the side it
        // came from.
        EXPECT_NEAR(X(Player()), -30, 8);
        EXPECT_FALSE(InUltimate());
    }
}

TEST_F(UltimateControlTest, ADashThatTouchesNothingEndsAtTheEdgeButNotInItsFirstSecond) {
    Spar(140, 170);
    // With its body off the opponent cannot stop the dash, so the edge has to end it, though not
    // before the first second has passed. The freeze must end with it.
    Npc().bodyCollider->SetEnabled(false);
    Control(Moving(R"("isDash": true)"), Phase() + "," + mThreeStrikes);
    Do("wait 0.9");
    EXPECT_TRUE(InUltimate());
    Do("wait 0.2");
    EXPECT_FALSE(InUltimate());
    EXPECT_FALSE(IsFrozen());
}

TEST_F(UltimateControlTest, ARunThroughHitsOnEachPassAndComesHome) {
    Spar(40, -20);
    // The three passes bring a normal, a stun and a final hit within the two seconds, after which
    // the owner is back at 40.
    Control(Moving(""), Phase(R"("CheckRunThrough": {"isRunThrough": true, "runTurnTime": 2, "targetDistance": 30})"));
    EXPECT_EQ(HitsWithin(2), (Hits{Normal, Stun, Final}));
    EXPECT_NEAR(X(Player()), 40, 4);
    EXPECT_FALSE(InUltimate());
}

TEST_F(UltimateControlTest, APullThatMissesEndsWithItsPhase) {
    Spar(-50, 50);
    Control(R"("CheckMove": {"moveSpeed": 20, "percentMoveSlow": 1})",
            Phase(R"("isPullEnemy": true)") + "," + mThreeStrikes);
    EXPECT_EQ(HitsWithin(1.1), Hits{});
    // At speed 20 a phase of one second pulls the opponent from 50 to 30, still far from the owner
    // at -50. The ultimate then ends without going on to the strikes.
    EXPECT_NEAR(X(Npc()), 30, 1);
    EXPECT_FALSE(InUltimate());
}

TEST_F(UltimateControlTest, APullFromACornerGrindsToItsFinalHit) {
    Spar(-193, -150);
    // With an interval of 0.5 s over 1.4 s the normal hits fall 0, 0.5 and 1 s after contact,
    // followed by the final one.
    Control(Moving("") + R"(, "CheckMultiHit": {"isMultiHit": true, "timeToHit": 0.5, "durationToHit": 1.4})",
            Phase(R"("isPullEnemy": true)"));
    EXPECT_EQ(HitsWithin(2), (Hits{Normal, Normal, Normal, Final}));
    EXPECT_FALSE(InUltimate());
}

TEST_F(UltimateControlTest, ItWaitsForItsBulletsReportAndEndsWhenTheBulletIsLost) {
    for (const bool hits : {true, false}) {
        Spar(-40, 40);
        // A bullet started 60 units higher flies over the opponent and never reports a hit.
        const std::string fire = Firing(mReporting, {0}, hits ? 0 : 60);
        Control(R"("CheckBasicState": {"isBulletCheckHitEnemyControl": true})",
                fire + R"(, {"CheckNameAnim": {"nameAnim": "skill/roar"}})");
        // The phase lasts one second, so still showing the first animation at 1.8 s means that the
        // controller waits for its bullet. After a hit it moves on at once; after a miss it ends
        // without playing the second phase.
        Do(hits ? "wait 0.6" : "wait 1.8");
        EXPECT_EQ(Player().Skeleton().AnimationName(), hits ? "skill/roar" : "skill/summon");
        Do("wait 0.8");
        EXPECT_FALSE(InUltimate());
    }
}

TEST_F(UltimateControlTest, AMoveThatFiresFirstDashesOnlyOnceItsBulletHasHit) {
    Spar(-40, 40);
    // The bullet needs about 0.4 s for the 80 units at speed 200. Until it hits, the opponent
    // stays free and the owner stays in place. The first normal hit is the bullet's, and the other
    // three are the strikes after the dash.
    Control(Moving(R"("isFirstFire": true, "isDash": true)"), Firing(mReporting) + "," + Phase() + "," + mThreeStrikes);
    EXPECT_FALSE(IsFrozen());
    EXPECT_EQ(HitsWithin(0.3), Hits{});
    EXPECT_EQ(X(Player()), -40);
    EXPECT_EQ(HitsWithin(2.5), (Hits{Normal, Normal, Stun, Final}));
    EXPECT_FALSE(InUltimate());
}

TEST_F(UltimateControlTest, ADashGoesForTheOpponentWhicheverWayItsOwnerIsTurned) {
    Spar();
    // Changing places leaves the owner with its back to the opponent until the next frame.
    Player().Obj().SetPosition({90, Player().Obj().Position().y});
    Control(Moving(R"("isDash": true)"), Phase() + "," + mThreeStrikes);
    // A dash along the owner's facing would lead away from the opponent and land no strike.
    EXPECT_EQ(HitsWithin(2), (Hits{Normal, Stun, Final}));
}

TEST_F(UltimateControlTest, AnOrdinaryAttackFreezesNobodyAndANormalSkillStaysWithItsOwner) {
    for (const std::string kind : {"isNormalSkill", "isCombo4"}) {
        SCOPED_TRACE(kind);
        Spar();
        const Ref<Object> control = Control(fmt::format(R"("CheckBasicState": {{"{}": true}})", kind), Phase());
        // Moves the owner after the start. The controller of a normal skill has to follow to -60,
        // while that of isCombo4 stays where it began.
        Do("set p1.x -60; wait 0.1");
        EXPECT_FALSE(IsFrozen());
        EXPECT_NEAR(control->Position().x, kind == "isNormalSkill" ? -60 : -30, 0.1f);
    }
}

TEST_F(UltimateControlTest, AClimbingControllerTakesALongerStepAfterEachBullet) {
    Spar();
    Control(R"("CheckMovePosAmplitude_Y": {"isMovePosAmplitude_Y": true, "valueToMoveAmplitude_Y": 10})",
            Firing(R"("CheckScale": {})", {0, 1, 2}));
    Do("wait 0.2");
    // The step grows by 10 after each bullet, so the three are at 0, 10 and 30 above the first.
    EXPECT_NEAR(Bullet(1).Position().y - Bullet(0).Position().y, 10, 0.01f);
    EXPECT_NEAR(Bullet(2).Position().y - Bullet(1).Position().y, 20, 0.01f);
}

TEST_F(UltimateControlTest, ARandomPlaceAndARandomAimAreMirroredForAnOwnerFacingLeft) {
    Spar(30, -30);
    Control("", Firing(R"("CheckSpawnProjectileInEnemy": {"isSpawnProjectileInEnemy": true,
        "isRandomSpawnProjectileInEnemy": true, "randomSpawnInEnemyPointMin": [10, 40], "randomSpawnInEnemyPointMax": [20, 50]},
        "CheckMoveRandomDirection": {"isMoveRandomDirection": true, "targetOffsetMin": [-200, 50], "targetOffsetMax": [-100, 60]})"));
    Do("wait 0.1");
    // Mirrored, the offsets of 10 to 20 give -50 to -40 around the opponent at -30. The heights of
    // 40 to 50 count from the 10 at which a fighter stands.
    EXPECT_NEAR(Bullet(0).Position().x, -45, 5);
    EXPECT_NEAR(Bullet(0).Position().y, 55, 5.1f);
    // The aim's x is negative in the data and is mirrored as well, so the bullet has to fly to the
    // right.
    EXPECT_GT(Bullet(0).Right().x, 0.99f);
}

TEST_F(UltimateControlTest, HoweverItIsRemovedInFlightBothFightersGetEverythingBack) {
    // The controller is destroyed, its owner is struck, or the opponent dies.
    const std::vector<std::function<void(Object&)>> endings{
        [](Object& controller) { controller.Destroy(); },
        [](Object&) { Strike(Npc(), HitDataIndexName::ATK_COMBO_1); },
        [](Object&) { Npc().SetHP(0); },
    };
    for (const auto& ending : endings) {
        Spar();
        const Ref<Object> controller =
            Control("", Phase(R"("CheckFlyMove": {"isFlyMove": true, "isPosEnemy": [false, true],
            "timeAction": [0, 0.9], "durations": [0.8, 0.1], "target": [[0, 40], [0, 40]]})"));
        Do("wait 0.4");
        // Proves that the opponent was frozen and held in the air before the ending is tried.
        ASSERT_TRUE(IsFrozen() && Npc().physicHandler->IsAirMovement);
        const float height = Player().Obj().Position().y;
        // At 0.4 s half of the 0.8 s flight is done: 10 + 40 / 2 = 30.
        EXPECT_NEAR(height, 30, 2);

        ending(*controller);
        Do("wait 0.3");
        EXPECT_FALSE(controller);
        EXPECT_FALSE(IsFrozen() || Npc().physicHandler->IsAirMovement);
        EXPECT_EQ(Player().Skeleton().timeScale, 1);
        // A flight that went on would have climbed another 15 units in these 0.3 s.
        EXPECT_LT(Player().Obj().Position().y, height + 2);
    }
}

TEST_F(UltimateControlTest, ABattleCanBeLeftInTheMiddleOfIt) {
    Spar();
    const Ref<Object> control = Control("", Phase());
    // Unloads the battle while the controller still holds both fighters. It has to vanish along
    // with them.
    Battle().Unload();
    Do("wait 0.1");
    EXPECT_FALSE(control);
}

TEST_F(UltimateControlTest, WithoutPhasesItDoesNothing) {
    Spar();
    // The dash is switched on, but with an empty list of phases the opponent must not freeze and
    // the owner must not move.
    Control(Moving(R"("isDash": true)"), "");
    Do("wait 0.5");
    EXPECT_FALSE(IsFrozen());
    EXPECT_EQ(X(Player()), -30);
}

TEST_F(UltimateControlTest, ListsOfUnequalLengthAreRefusedWhenTheTemplateLoads) {
    Spar();
    // One frame with no bullet, two times with one target, and a flight with no durations. The
    // error has to come while the template is read, before anything plays.
    for (const char* step : {R"("CheckSpawnBullet": {"frameToSpawnBullet": [0]})",
                             R"("CheckTeleportToEnemy": {"timeToTeleport": [0, 1], "targetTeleport": [[1, 0]]})",
                             R"("CheckFlyMove": {"isPosEnemy": [true], "timeAction": [0], "target": [[1, 0]]})"})
        EXPECT_THROW(Control("", Phase(step)), AssetError) << step;
}

// Both fire at once: they may freeze each other, and a beam may take a bullet for another beam.
TEST_F(UltimateControlTest, MeetingAnotherUltimateLeavesNobodyStuck) {
    constexpr int Kestrel = 0, Gale = 7, Shrike = 16, May = 23, Heron = 26, Eddy = 28, Swarm = 29, Mortar = 30;
    for (const auto& [player, npc] : {std::pair{May, Kestrel},
                                      {Kestrel, Swarm},
                                      {Mortar, Kestrel},
                                      {Gale, Gale},
                                      {Shrike, Heron},
                                      {Eddy, Eddy},
                                      {May, May}}) {
        SCOPED_TRACE(fmt::format("{} against {}", player, npc));
        Duel(player, npc, -50, 50);
        StartUltimate(Player());
        StartUltimate(Npc());
        // Seven seconds have to be enough for both ultimates to end, whatever they did to each
        // other. A fighter still paused or not idle by then is stuck.
        Do("wait 7");
        for (const BaseCharacter* fighter : {&Player(), &Npc()}) {
            EXPECT_EQ(fighter->stateID(), StateID::IdleStateID);
            EXPECT_FALSE(fighter->isPause);
        }
    }
}

}  // namespace
