// What a fight sounds like: every kind of event in it is heard, each with a sound of its own.
#include "battle/states/UltimateState.h"
#include "support/SkillTest.h"

namespace {

using enum StateID;
using testing::Contains;
using testing::Not;

// The sounds are checked by name from a log that the game keeps. Reading the log empties it, so a
// test calls Heard and drops the result wherever earlier sounds must not count.
class FightSounds : public SkillTest {
protected:
    // The sounds played since the last call.
    std::vector<std::string> Heard() {
        std::vector<std::string> heard;
        const Json reply = Do("heard");
        for (const Json& name : reply["heard"].Items()) heard.push_back(name.AsString());
        return heard;
    }
};

class UltimateSounds : public FightSounds, public testing::WithParamInterface<int> {};

TEST_F(FightSounds, TheCallToFightAndAFighterJumpingInAndOutAreHeard) {
    Begin();
    // Takes the opening calls out of the log, so the exact list below starts with the jump.
    const std::vector<std::string> start = Heard();
    EXPECT_THAT(start, Contains("Menu/Ready"));
    EXPECT_THAT(start, Contains("Menu/Fight"));
    Player().SwitchToMultipleState({Player().jumpInState, Player().jumpOutState});
    Await(Player(), AssitJumpOutID);
    // An exact list in order: an extra sound, or one played twice, fails here.
    EXPECT_THAT(Heard(), testing::ElementsAre("Fight/StartBattle", "Fight/Teleport"));
}

TEST_F(FightSounds, TheComboTheGuardAndTheWallAreHeard) {
    Begin();
    // Close to the right wall, so that the last blow of the combo drives the opponent into it.
    Place(140, 160);
    Heard();
    PlayCombo();
    // The hard hit is awaited first, because the opponent could also be idle before the last blow
    // reaches it.
    Await(Npc(), HitHardStateID);
    Await(Npc(), IdleStateID);
    const std::vector<std::string> combo = Heard();
    for (const char* sound : {"Fight/Atk1", "Fight/Atk2", "Fight/Atk3", "Fight/Atk4", "Fight/Hit1", "Fight/Hit2",
                              "Fight/Hit4", "Fight/Hit5", "Fight/WallBounce"})
        EXPECT_THAT(combo, Contains(sound));

    Place(-10, 10);
    Do("down BLOCK-Button; wait 0.1");
    // The opponent is put straight into its first attack, so the blow does not depend on when it
    // would choose to strike.
    Npc().ChangeState(Npc().atkComboState[0]);
    Do("wait 0.3");
    EXPECT_THAT(Heard(), Contains("Fight/Block"));
}

TEST_F(FightSounds, AJumpIsHeardAsItLeavesTheGroundAndAgainAsItLands) {
    Begin();
    Heard();
    // Short enough that the fighter is still in the air, so the landing falls into the second
    // reading.
    Do("stick 0 1; wait 0.05");
    EXPECT_THAT(Heard(), testing::ElementsAre("Fight/Jump"));
    Do("stick 0 0; wait 1.5");
    EXPECT_THAT(Heard(), testing::ElementsAre("Fight/Land"));
}

TEST_F(FightSounds, AThrownFighterIsHeardComingDown) {
    Begin();
    Place(-10, 10);
    // Both ways down: on the feet, and knocked flat.
    std::set<std::string> landings;
    // How a thrown fighter lands differs from throw to throw, so it is thrown until both ways have
    // been seen, at most 12 times.
    for (int throw_ = 0; throw_ < 12 && landings.size() < 2; ++throw_) {
        Heard();
        Strike(Player(), HitDataIndexName::ATK_COMBO_4);
        Await(Npc(), IdleStateID);
        std::vector<std::string> landed;
        for (const std::string& sound : Heard())
            if (sound == "Fight/Land" || sound == "Fight/GroundSmash") landed.push_back(sound);
        // Each throw must give exactly one landing sound: none would be silence, two would be both
        // ways at once.
        ASSERT_THAT(landed, testing::SizeIs(1)) << "throw " << throw_;
        landings.insert(landed[0]);
        Place(-10, 10);
    }
    // The set is sorted, so GroundSmash comes first whichever landing was seen first.
    EXPECT_THAT(landings, testing::ElementsAre("Fight/GroundSmash", "Fight/Land"));
}

TEST_F(FightSounds, ChargingTransformingShootingAndTheUltimateAreHeard) {
    Begin("VERSUS 0 0");
    Place(-60, 60);
    Heard();
    // Charging is refused until a combo has connected, so each charge in this test has one before
    // it.
    PlayCombo();
    Do("down CHARGE-Button");
    Await(Player(), ChargeEnergyStateID);
    Do("wait 0.5");
    const std::vector<std::string> charge = Heard();
    EXPECT_THAT(charge, Contains("Fight/KiChargeStart"));
    EXPECT_THAT(charge, Contains("Fight/KiChargeLoop"));
    Await([] { return Player().IsMaxKi(); });
    Do("up CHARGE-Button; wait 0.5");
    EXPECT_THAT(Heard(), Contains("Fight/EndKi"));
    // The pool is full now, so this second combo and charge transform the fighter instead of
    // filling it.
    PlayCombo();
    Do("down CHARGE-Button");
    Await(Player(), ChargeEnergyStateID);
    Do("wait 1; up CHARGE-Button; wait 1");
    EXPECT_THAT(Heard(), Contains("Fight/Transform"));

    Place(-60, 60);
    // Sets the energy outright, so the shot does not depend on what the transformation left.
    Do("set p1.ki 200; tap KI-Button; wait 1.5");
    const std::vector<std::string> shot = Heard();
    EXPECT_THAT(shot, Contains("Fight/NormalSkill"));
    EXPECT_THAT(shot, Contains("Fight/HitNormalSkill"));

    Place(-60, 60);
    Do("set p1.ki 200; wait 1.5; tap ULTIMATE-Button");
    Await(Player(), IdleStateID, 15);
    const std::vector<std::string> ultimate = Heard();
    EXPECT_THAT(ultimate, Contains("Fight/FinalSkillCharge"));
    EXPECT_THAT(ultimate, Contains("Fight/FinalSkillLaunch"));
    EXPECT_THAT(ultimate, Not(Contains("Fight/Walk")));
}

TEST_F(FightSounds, TheLastBlowIsHeardAndTheBellRings) {
    Begin();
    Place(-10, 10);
    // With one point of health left, any blow that does damage is the last.
    Do("set p2.hp 1");
    Heard();
    Strike(Player(), HitDataIndexName::ATK_COMBO_4);
    Do("wait 6");
    const std::vector<std::string> end = Heard();
    EXPECT_THAT(end, Contains("Fight/Dead"));
    EXPECT_THAT(end, Contains("Menu/Ko"));
}

// From the moment the world goes dark to the last blow, an ultimate is never silent.
TEST_P(UltimateSounds, AreHeardAsTheyBeginAndAsTheyStrike) {
    // The fighter meets its own double, so one parameter covers a whole pairing.
    Duel(GetParam(), GetParam(), -40, 40);
    Heard();
    StartUltimate(Player());
    Do("wait 0.3");
    EXPECT_THAT(Heard(), Not(testing::IsEmpty())) << "as it begins";
    Await([] { return Player().stateID() != UltimateSkillStateID; }, 8);
    // Shows that the ultimate struck, without which no sound of a blow could be expected below.
    EXPECT_GT(Lost(Npc()), 0);
    const std::vector<std::string> rest = Heard();
    // Either a sound of the skill's own or one of the common hit sounds will do, since the
    // ultimates differ in how they strike.
    EXPECT_TRUE(std::ranges::any_of(rest, [](const std::string& sound) {
        return sound.starts_with("Skill/") || sound.starts_with("Fight/Hit") || sound == "Fight/GroundSmash";
    })) << testing::PrintToString(rest);
}

// Fighters 0 to 31, as the upper end is left out.
INSTANTIATE_TEST_SUITE_P(Roster, UltimateSounds, testing::Range(0, 32));

}  // namespace
