// Every fighter's ultimate, held to the same promises wherever it is fired from and whatever happens to it.
#include <fmt/core.h>

#include "battle/fighter/FighterPhysicController.h"
#include "support/SkillTest.h"

namespace {

constexpr int RosterSize = 32;
constexpr int LeastDamage = 250;
constexpr int MostDamage = 350;
constexpr float Near = 24;
constexpr float Far = 110;
constexpr float Wall = 200;
// No ultimate takes longer, and neither does what it leaves behind.
constexpr double Patience = 8;

// Those that are not meant to cross the arena, and how far away they still deal all their damage.
const std::map<std::string, float> ShortReach{};

class Ultimates : public SkillTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        SkillTest::SetUp();
        MirrorMatch();
    }

    // Damage grows with the length of a battle, so each measurement has one of its own.
    void MirrorMatch() {
        Duel(GetParam(), GetParam());
        // The computer's fighter would have a strength of its own.
        Player().damageMultiplier = Npc().damageMultiplier = 1;
        mName = Player().currentPowerData().fighterName;
    }

    float Reach() const { return ShortReach.contains(mName) ? ShortReach.at(mName) : Far; }

    // Fires the owner's ultimate at an opponent who stands `toOpponent` from it, runs `meanwhile` and waits for the
    // end. Answers the damage.
    int Fire(BaseCharacter& owner, float toOpponent, const Action& meanwhile = {}, float opponentX = 0) {
        BaseCharacter& opponent = owner.Opponent();
        const float ownerX = opponentX - toOpponent;
        owner.IsComputer() ? Place(opponentX, ownerX) : Place(ownerX, opponentX);
        for (BaseCharacter* fighter : {&owner, &opponent}) fighter->SetHP(fighter->maxHP);
        owner.SetKI(owner.maxKI());
        mBefore = Objects();

        StartUltimate(owner);
        if (meanwhile) meanwhile();
        Await([&] { return owner.stateID() != StateID::UltimateSkillStateID; }, Patience);
        if (!opponent.isDead()) ExpectNothingLeft();
        return Lost(opponent);
    }

    void ExpectNothingLeft() {
        Game().WaitUntil([this] { return Leftovers().empty(); }, Patience);
        EXPECT_EQ(Leftovers(), "");
    }

    void ExpectBothFree() {
        for (BaseCharacter* fighter : {&Player(), &Npc()}) {
            Await([&] { return fighter->stateID() == StateID::IdleStateID && fighter->physicHandler->IsGrounded(); });
            ExpectUnheld(*fighter);
            EXPECT_NEAR(fighter->Obj().Position().y, StandingHeight, 0.5f);
            fighter->PlayAnimation("basic_anim/idle", true);
            EXPECT_EQ(fighter->Skeleton().AnimationName(), "basic_anim/idle");
        }
        EXPECT_EQ(Time::Scale(), 1);
    }

    static void ExpectUnheld(BaseCharacter& fighter) {
        SCOPED_TRACE(fighter.IsComputer() ? "the computer's fighter" : "the player's fighter");
        EXPECT_FALSE(fighter.isPause);
        EXPECT_FALSE(fighter.physicHandler->IsAirMovement);
        EXPECT_EQ(fighter.Skeleton().timeScale * fighter.Skeleton().stateTimeScale, 1);
        EXPECT_EQ(fighter.bodyCollider->IsEnabled(), !fighter.isDead());
        EXPECT_TRUE(fighter.Skeleton().IsLive());
    }

    std::string mName;

private:
    static constexpr float StandingHeight = 10;

    static std::vector<Ref<Object>> Objects() {
        std::vector<Ref<Object>> objects;
        Battle().Obj().Scene()->Walk(Search::All, [&](Object& object) { objects.push_back(object); });
        return objects;
    }

    // The path of the first object that was not there before.
    std::string Leftovers() const {
        const std::vector<Ref<Object>> now = Objects();
        const auto added = std::ranges::mismatch(now, mBefore).in1;
        return now.size() > mBefore.size() ? (*added)->Path() : "";
    }

    std::vector<Ref<Object>> mBefore;
};

TEST_P(Ultimates, DealTheirDamageFromEitherSideNearAndFar) {
    for (const float toOpponent : {Near, -Near, Reach(), -Reach()}) {
        SCOPED_TRACE(fmt::format("{} at {}", mName, toOpponent));
        MirrorMatch();
        const int damage = Fire(toOpponent > 0 ? Player() : Npc(), toOpponent);
        EXPECT_GE(damage, LeastDamage);
        EXPECT_LE(damage, MostDamage);
        ExpectBothFree();
    }
}

TEST_P(Ultimates, LeaveBothFightersFreeWhenBlockedOrInterrupted) {
    {
        SCOPED_TRACE(mName + " blocked");
        Fire(Npc(), -Near, [this] { Do("down BLOCK-Button"); });
        Do("up BLOCK-Button");
        ExpectBothFree();
    }
    for (const double seconds : {0.3, 1.0, 1.6, 2.2}) {
        SCOPED_TRACE(fmt::format("{} hit after {} s", mName, seconds));
        MirrorMatch();
        Fire(Player(), Near, [&] {
            Do(fmt::format("wait {}", seconds));
            Strike(Npc(), HitDataIndexName::ATK_COMBO_1);
        });
        ExpectBothFree();
    }
}

TEST_P(Ultimates, KeepBothFightersInTheArenaAtAWall) {
    SCOPED_TRACE(mName);
    Fire(Player(), Near, {}, Wall - Near / 2);
    ExpectBothFree();
    EXPECT_LT(std::max(X(Player()), X(Npc())), Wall);
}

TEST_P(Ultimates, EndCleanlyOnAKnockOut) {
    SCOPED_TRACE(mName);
    Fire(Player(), Near, [] { Npc().SetHP(LeastDamage / 2); });
    Await([] { return Npc().isDead(); }, Patience);
    // The winner holds the last blow for a moment.
    Do("wait 2");
    Await([] { return All<BaseSkill>().empty() && Player().physicHandler->IsGrounded(); }, Patience);
    ExpectUnheld(Player());
    ExpectUnheld(Npc());
}

INSTANTIATE_TEST_SUITE_P(Roster, Ultimates, testing::Range(0, RosterSize));

}  // namespace
