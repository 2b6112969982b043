/*
 * Plays ultimates written as a list of animation steps and checks their timing, movement, strikes
 * and shots. Each test places the fighters, passes its steps as template text and then samples the
 * fight at chosen moments. A step may move the owner, open strikes or fire a projectile, and the
 * list goes on when the step's animation is over.
 */
#include "skills/ultimates/listed/UltimateSkillBulletNew.h"
#include "support/ScriptedUltimateTest.h"

namespace {

class ListedUltimatesTest : public ScriptedUltimateTest {
protected:
    static void List(std::string_view steps) {
        Play("UltimateSkillNew", fmt::format(R"("collider2D": ".", "durationDisableHit": 0.1,
            "bulletPrefab": "Skills/Ace/Card", "mListAnimInfo": [{}])",
                                             steps));
    }
};

TEST_F(ListedUltimatesTest, StepsLastAsLongAsTheirAnimationsAndMoveTheOwner) {
    Spar(40, -40);
    List(R"({"nameAnim": "skill/roar"}, {"nameAnim": "skill/summon", "plusDuration": 0.2, "moveSpeed": 30})");
    Do("wait 0.75");
    EXPECT_EQ(X(Player()), 40);
    // The move is still on at 1.95 s and over at 2.1 s. Going from 40 to about 4 at speed 30 takes
    // 1.2 s, which is the second step alone, as the first has no speed.
    Do("wait 1.2");
    EXPECT_TRUE(InUltimate());
    Do("wait 0.15");
    EXPECT_FALSE(InUltimate());
    EXPECT_NEAR(X(Player()), 4, 1.5f);
}

TEST_F(ListedUltimatesTest, ALoopingStepHoldsTheList) {
    Spar();
    List(R"({"nameAnim": "skill/flurry", "isLoop": true}, {"nameAnim": "skill/roar"})");
    Do("wait 3");
    EXPECT_EQ(Player().Skeleton().AnimationName(), "skill/flurry");
}

TEST_F(ListedUltimatesTest, AStrikeStaysOpenUntilItLands) {
    Spar();
    List(R"({"nameAnim": "skill/summon", "combatType": "Combat",
             "listCombatValue": [{"duration": 0.1}, {"duration": 0.6, "hitIndexName": "ULTIMATE_MOVE_0"}]})");
    EXPECT_EQ(HitsWithin(0.4), Hits{});
    // The first strike was due at 0.1 s but found nobody in reach. Once the opponent is brought
    // close, it lands before the second.
    Do("set p2.x -14");
    EXPECT_EQ(HitsWithin(0.6), (Hits{Normal, Final}));
}

TEST_F(ListedUltimatesTest, AShotLeavesTheWayItsOwnerFacesWhenItIsFired) {
    Spar();
    List(R"({"nameAnim": "skill/beam", "combatType": "SpawnProjectile", "listProjectitleValue": [{"duration": 0.2}]})");
    Do("set p2.x -90");
    Player().UpdateFacingEnemy();
    Do("wait 0.3");
    EXPECT_NEAR(All<UltimateSkillBulletNew>().at(0)->Obj().Right().x, -1, 0.01f);
}

TEST_F(ListedUltimatesTest, AShotWaitsBeforeItFliesAndEndsTheMoveWithAKnockOut) {
    Spar();
    Npc().SetHP(1);
    List(R"({"nameAnim": "skill/beam", "combatType": "SpawnProjectile",
             "listProjectitleValue": [{"durationMove": 0.5, "moveSpeed": 300, "offset": [10, 0]}]})");
    Do("wait 0.45");
    // At 0.45 s the shot is still inside its 0.5 s wait, so it hangs where it appeared, 10 in
    // front of its owner.
    EXPECT_EQ(All<UltimateSkillBulletNew>().at(0)->Obj().Position().x, -20);
    Await([] { return Npc().isDead(); }, 0.4);
    EXPECT_FALSE(InUltimate());
}

}  // namespace
