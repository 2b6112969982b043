/*
 * Fires shells, blasts and bullets that travel by different paths and checks when they hit and
 * when they vanish. Templates share one explosion that deals a single light hit, so dividing the
 * damage by that hit's value counts the explosions. Shells also share a static dive time that
 * outlives each of them, which is why one test follows it over several launches.
 */
#include "skills/projectiles/Firework.h"
#include "support/SkillTest.h"

namespace {

using enum HitDataIndexName;

class ProjectilesTest : public SkillTest {
protected:
    // Its explosion deals one light hit.
    static std::string Exploding(const std::string& skill, const std::string& fields) {
        return Bare(R"("SkeletonAnimation": {"rig": "Rig/Spirit"}, ")" + skill +
                        R"(": {"ExplosionHit": {"prefab": "Skills/Impact"}, )" + fields + "}",
                    2);
    }
    static std::string Bullet(const std::string& fields) {
        return Exploding("BulletMoveBezierSkill", R"("StartAnimation": "kindle", "LoopAnimation": "hover",
            "timeToAction": 0.2, "minY": 40, "maxY": 40, )" +
                                                      fields);
    }
    // Works as a count as long as light hits are the only damage dealt, since the division drops
    // any remainder.
    static int Hits() { return Lost(Npc()) / Damage(Player(), ULTIMATE_MOVE_1); }

    const std::string shell = Bare(R"("Firework": {"moveSpeed": 300, "minHeight": 40, "maxHeight": 50})", 2);
};

TEST_F(ProjectilesTest, ShellsHangUntilTheirVolleyDivesAndALateOneJoinsIt) {
    Duel();
    Do("wait 3");
    const double start = Time::PreciseNow();
    Launch(Player(), shell, {0, 30});
    // The first shell sets the dive for 1.5 s after its launch. The second comes at 0.8 s and
    // takes the same time: no hits at 1.45 s, both by 1.7 s.
    Do("wait 0.8");
    Launch(Player(), shell, {0, 30});
    Do("wait 0.65");
    EXPECT_EQ(Hits(), 0);
    Do("wait 0.25");
    EXPECT_EQ(Hits(), 2);
    EXPECT_TRUE(All<Firework>().empty());

    // Launched 0.2 s after the dive time, this shell still joins the old volley and leaves the
    // time as it was. The one launched about 3 s after it sets a new time.
    Launch(Player(), shell, {0, 30});
    Do("wait 0.5");
    EXPECT_EQ(Hits(), 3);
    EXPECT_DOUBLE_EQ(*Firework::sSyncTime, start + 1.5);

    Do("wait 2.4");
    Launch(Player(), shell, {0, 30});
    EXPECT_DOUBLE_EQ(*Firework::sSyncTime, Time::PreciseNow() + 1.5);
}

TEST_F(ProjectilesTest, AShellThatDivesStraightDownWithinOneFrameStillHits) {
    Duel();
    Launch(Player(), shell, {60, 60});
    Await([] { return All<Firework>().empty(); });
    EXPECT_EQ(Hits(), 1);
}

TEST_F(ProjectilesTest, AShellBurstsOnAShotAndLeavesItAlone) {
    Duel();
    const Ref<Object> shot = Launch(Npc(), HangingShot(SkillTag::Blast), {56, 34});
    const Ref<Object> burst = Launch(Player(), shell, {0, 30});
    Do("wait 0.1");
    EXPECT_FALSE(burst);
    EXPECT_TRUE(shot);
}

TEST_F(ProjectilesTest, EachWayOfFlyingEndsInOneExplosionOnTheOpponent) {
    const struct {
        std::string projectile;
        float height;
        // Tells whether the projectile still exists at the moment of its hit. Either way it has to
        // be gone 1.1 s later without having hit again.
        bool lingers;
    } cases[] = {
        {Exploding("ExplosionBlast", R"("moveSpeed": 200)"), 5, false},
        {Exploding("ExplosionBlast", R"("moveSpeed": 200, "RandomYPos": true, "MinYPos": 0, "MaxYPos": 10)"), 60,
         false},
        {Exploding("ExplosionBlast", R"("RandomYPos": true, "isMoveBezier": true, "moveBezierSpeed": 2,
            "minMoveBezierY": 30, "maxMoveBezierY": 40)"),
         40, false},
        {Exploding("ExplosionBlast", R"("RandomXPos": true, "MinXPos": -9, "MaxXPos": 9, "moveSpeed": 100,
            "timeToDestroy": 0.6)"),
         60, false},
        {Bullet(R"("moveSpeed": 30, "timeToMoveBezier": 0.2, "moveBezierSpeed": 2)"), 40, false},
        {Bullet(R"("isMoveBezier": true, "moveSpeed": 2)"), 40, true},
    };
    for (const auto& [projectile, height, lingers] : cases) {
        SCOPED_TRACE(projectile);
        Duel();
        const Ref<Object> object = Launch(Player(), projectile, {0, height});
        Await([] { return Hits() > 0; });
        EXPECT_EQ(bool(object), lingers);
        Do("wait 1.1");
        EXPECT_FALSE(object);
        EXPECT_EQ(Hits(), 1);
    }
}

TEST_F(ProjectilesTest, ABulletWaitsOutItsEntranceAndThenFollowsAnOpponentWhoMoves) {
    Duel();
    const Ref<Object> bullet = Launch(Player(), Bullet(R"("isMoveBezier": true, "moveSpeed": 1)"), {0, 30});
    const Vec2 start = bullet->Position();
    Do("wait 0.45");
    // At 0.45 s the bullet has not moved although its 0.2 s delay is over, so the entrance
    // animation is waited out as well.
    EXPECT_EQ(bullet->Position(), start);
    EXPECT_EQ(bullet->GetComponent<SkeletonAnimation>()->AnimationName(), "hover");
    // The opponent is moved when the bullet may already be on its way, so it has to aim at the new
    // place to hit.
    Do("wait 0.3; set p2.x 80");
    Await([] { return Hits() > 0; }, 1);
}

}  // namespace
