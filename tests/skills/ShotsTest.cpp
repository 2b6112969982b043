/*
 * Fires simple shots and checks whom they hit, how they cancel each other and what they leave
 * behind. Most shots are one base template with its skill component swapped, so the tests compare
 * components under otherwise equal conditions. The last test goes through the fighter's own
 * throwing state instead of launching a shot directly.
 */
#include "skills/shots/KiBlast.h"
#include "support/SkillTest.h"

namespace {

using enum HitDataIndexName;

class ShotsTest : public SkillTest {
protected:
    static std::string Shot(std::string_view skill) {
        // The null removes the component that the base template brings, leaving the given skill
        // alone in charge of the shot.
        return R"({"extends": "Skills/Shot", "KiBlast": null, )" + std::string(skill) + "}";
    }

    const std::string standard = R"({"extends": "Skills/Shot"})";
    const std::string boxed = Shot(R"("SkillNormalKi": {"moveSpeed": 170, "collider2D": "."})");
};

TEST_F(ShotsTest, EachKindDealsItsOwnHitOnceAndIsGone) {
    Duel();
    const std::pair<std::string, HitDataIndexName> cases[] = {
        {standard, NORMAL_MOVE},
        {R"({"extends": "Skills/Shot", "set": {"speed": 9000}})", NORMAL_MOVE},
        {boxed, NORMAL_MOVE},
        {Shot(R"("UltimateKiBlast": {"moveSpeed": 170})"), ULTIMATE_MOVE_1},
        {Shot(R"("UltimateKiBlast": {"moveSpeed": 170, "useHitHard": true})"), ULTIMATE_MOVE_0},
    };
    for (const auto& [text, kind] : cases) {
        // All rows share one duel, so each is measured from the health already lost. The shot with
        // speed 9000 would cross the 60 between the fighters in a fraction of a frame and still
        // has to hit.
        const int before = Lost(Npc());
        const Ref<Object> shot = Launch(Player(), text);
        Do("wait 1");
        EXPECT_EQ(Lost(Npc()) - before, Damage(Player(), kind)) << text;
        EXPECT_FALSE(shot) << text;
    }
    EXPECT_EQ(Lost(Player()), 0);
}

TEST_F(ShotsTest, ShotsThatMeetCancelUnlessOneOnlyBursts) {
    Duel(0, 0, -45, 45);
    for (const std::string& text : {standard, boxed, Shot(R"("UltimateKiBlast": {"moveSpeed": 170})")}) {
        const Ref<Object> left = Launch(Player(), text), right = Launch(Npc(), text);
        // The fighters stand 90 apart. Two shots at 170 close that gap in about 0.26 s, well
        // within the wait.
        Do("wait 0.4");
        EXPECT_FALSE(left || right) << text;
    }
    EXPECT_EQ(Lost(Player()) + Lost(Npc()), 0);

    const Ref<Object> hanging = Launch(Npc(), R"({"extends": "Skills/Shot", "set": {"speed": 0}})", {40, 5});
    const Ref<Object> bursting =
        Launch(Player(), Shot(R"("UltimateKiBlast": {"moveSpeed": 170, "isKiBlast": false})"), {5, 11});
    Do("wait 0.4");
    EXPECT_FALSE(bursting);
    EXPECT_TRUE(hanging);
}

TEST_F(ShotsTest, ADivingShotLeavesItsSkillOnTheGroundByTheOpponent) {
    Duel();
    // The shot left behind has no speed, so it stays where the diver came down and its position
    // can be checked.
    const Ref<Object> diver =
        Launch(Player(), R"({"extends": "FX/Lasting", "UltimateKiBlastOnGround": {"moveSpeed": 200,
        "HitPrefab": {"extends": "Skills/Shot", "layer": "Default", "set": {"speed": 0}}}})",
               {0, 60});
    ASSERT_TRUE(Game().WaitUntil([&] { return !diver; }, 2));
    const Ref<KiBlast> left = All<KiBlast>().at(0);
    // The object that was left has to be a running skill and not just a picture. No health is
    // lost, so the dive itself does not hurt.
    EXPECT_TRUE(left->IsStarted);
    EXPECT_NEAR(left->Obj().Position().x, 30, 9);
    EXPECT_EQ(left->Obj().Position().y, 0);
    EXPECT_EQ(Lost(Npc()), 0);
}

TEST_F(ShotsTest, TheThrowReachesAnOpponentWhoStandsCloseButNotOnceItIsInterrupted) {
    Duel(0, 0, 7, -7);
    Player().ChangeState(Player().normalSkillState);
    Do("wait 0.05");
    EXPECT_EQ(Player().Skeleton().AnimationName(), "fireball_attack_01");
    Do("wait 1");
    EXPECT_EQ(Lost(Npc()), Damage(Player(), NORMAL_MOVE));

    Player().ChangeState(Player().normalSkillState);
    Do("wait 0.05");
    // The blow comes 0.05 s into the throw, before the shot has left, so the loss stays at the one
    // hit from the first throw.
    Player().OnGetHit(Npc().RequireHitData(ATK_COMBO_1), {});
    Do("wait 1");
    EXPECT_EQ(Lost(Npc()), Damage(Player(), NORMAL_MOVE));
}

}  // namespace
