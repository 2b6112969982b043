/*
 * Sets fighters against each other with beam ultimates and checks the damage, the fighters' states
 * and what is left in the world. Two beams that meet block each other until one side pushes harder
 * or one beam is the kind that yields. The winner's beam then deals its full series of hits, which
 * the tests compare with a sum built from the attacker's own damage table.
 */
#include "engine/particles/Effect.h"
#include "skills/beams/Beam.h"
#include "support/SkillTest.h"

namespace {

using enum HitDataIndexName;

constexpr int Kestrel = 0;
constexpr int Tide = 11;
constexpr int Ember = 19;

class BeamsTest : public SkillTest {
protected:
    static bool InUltimate(const BaseCharacter& fighter) { return fighter.stateID() == StateID::UltimateSkillStateID; }
    // A full beam is a run of light hits and one closing hit: for 5 it is five times the
    // ULTIMATE_MOVE_1 damage plus ULTIMATE_MOVE_0 once.
    static int WholeBeam(int normalHits) {
        return normalHits * Damage(Player(), ULTIMATE_MOVE_1) + Damage(Player(), ULTIMATE_MOVE_0);
    }

    void FireBoth(int npcId) {
        Duel(Kestrel, npcId, -50, 50);
        StartUltimate(Player());
        StartUltimate(Npc());
        Do("wait 1.4");
    }

    void TapUntilTheComputerLoses() {
        // Stops after 60 pushes, about 6 s, so a struggle that cannot be won fails instead of
        // hanging. The assertion below leaves just this helper, and the calling test goes on.
        for (int tap = 0; tap < 60 && InUltimate(Npc()); ++tap) {
            All<Beam>().at(0)->OwnerPushSpeed(6);
            Do("wait 0.1");
        }
        ASSERT_FALSE(InUltimate(Npc()));
    }
};

TEST_F(BeamsTest, ABeamDealsAllItsHitsEitherWayNearAndFarAndLeavesNothingBehind) {
    for (const auto& [id, normalHits] : {std::pair{Kestrel, 5}, {Ember, 5}, {Tide, 4}}) {
        for (const float x : {-60.0f, 60.0f, -7.0f, 7.0f}) {
            SCOPED_TRACE(testing::Message() << "fighter " << id << " at " << x);
            Duel(id, Kestrel, x, -x);
            // Effects present before the shot are the baseline, since the arena may bring some of
            // its own.
            const size_t scenery = All<Effect>().size();
            StartUltimate(Player());
            Do("wait 3");
            EXPECT_EQ(Lost(Npc()), WholeBeam(normalHits));
            EXPECT_FALSE(InUltimate(Player()));
            Do("wait 2");
            EXPECT_EQ(All<Effect>().size(), scenery);
        }
    }
}

TEST_F(BeamsTest, EqualBeamsHoldEachOtherUntilOneIsPushed) {
    FireBoth(Ember);
    const float meeting = All<Beam>().at(0)->endPoint->Position().x;
    Do("wait 5");
    ASSERT_TRUE(InUltimate(Player()) && InUltimate(Npc()));
    EXPECT_NEAR(All<Beam>().at(0)->endPoint->Position().x, meeting, 0.01f);

    TapUntilTheComputerLoses();
    Do("wait 2");
    // The loser pays twice: a penalty read from its own damage table, then the winner's whole
    // beam.
    EXPECT_EQ(Lost(Npc()), Damage(Npc(), ULTIMATE_MOVE_LOSE) + WholeBeam(5));
    EXPECT_EQ(Lost(Player()), 0);
}

TEST_F(BeamsTest, TheWinnerOfAStruggleIsNotStuckWhenItsTargetIsOutOfReach) {
    FireBoth(Ember);
    TapUntilTheComputerLoses();
    // With the body collider off the winning beam has nothing to hit, so its ultimate has to end
    // without landing a blow.
    Npc().bodyCollider->SetEnabled(false);
    Do("wait 3.5");
    EXPECT_FALSE(InUltimate(Player()));
}

TEST_F(BeamsTest, TheWaterBeamGivesWayToAnother) {
    FireBoth(Tide);
    EXPECT_FALSE(InUltimate(Npc()));
    Do("wait 2");
    EXPECT_EQ(Lost(Npc()), WholeBeam(5));
}

TEST_F(BeamsTest, BeamsPassThroughEachOtherWhenOneIsAimedAtNobody) {
    Duel(Kestrel, Kestrel, -50, 50);
    // The lower edge of this one is above the player's head, and within the other's height.
    const Ref<Object> high = Launch(Npc(), R"({"extends": "Skills/Beams/Beam"})", {8, 25});
    Launch(Player(), R"({"extends": "Skills/Beams/Beam"})", {8, 15});
    Do("wait 1");
    EXPECT_LT(high->GetComponent<Beam>()->endPoint->Position().x, -50);
    EXPECT_GT(Lost(Npc()), 0);
    EXPECT_EQ(Lost(Player()), 0);
}

TEST_F(BeamsTest, ABeamOfAnEarlierUltimateCannotEndALaterOne) {
    Duel(Kestrel, Kestrel, -10, 10);
    StartUltimate(Player());
    Launch(Player(), R"({"extends": "Skills/Beams/Beam"})");
    Do("wait 0.5");
    StartUltimate(Player());
    Do("wait 0.6");
    // The loose beam has dealt its full series by now, yet the second ultimate, begun 0.5 s after
    // it, is still running.
    EXPECT_EQ(Lost(Npc()), WholeBeam(5));
    EXPECT_TRUE(InUltimate(Player()));
}

}  // namespace
