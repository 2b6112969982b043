/*
 * Drives a battle from a test: commands go through the scenario's driver, while the battle's own
 * objects are asked directly. Begin is Open and then AwaitFight, which needs a battle command just
 * before it. Both Await forms end in Game().WaitUntil, and a wait that runs out throws.
 */
#include "support/BattleTest.h"

#include "battle/ai/AIControl.h"
#include "data/player/GameData.h"

void BattleTest::Begin(std::string_view what, Opponent opponent) {
    Open(what);
    AwaitFight(opponent);
}

void BattleTest::Open(std::string_view what) {
    Do(fmt::format("ads none; battle {}", what));
    GameData::I().SetMatchCount(2);
}

void BattleTest::AwaitFight(Opponent opponent) {
    const auto isSetUp = [] { return BattleManager::IsInstanceValid() && Battle().HasFighters(); };
    // A battle left standing from before would satisfy the next wait at once, so it must be seen
    // gone first.
    Await([&] { return !isSetUp(); });
    Await(isSetUp);
    if (opponent == Opponent::Passive) Npc().GetComponent<AIControl>()->aiParam.think_delay = 1e6;
    Await(Player(), StateID::IdleStateID, 10);
}

void BattleTest::Place(float playerX, float npcX) {
    Do(fmt::format("set p1.x {}; set p2.x {}; wait 1", playerX, npcX));
}

void BattleTest::Await(const std::function<bool()>& done, double seconds) {
    if (!Game().WaitUntil(done, seconds))
        throw std::runtime_error("waited in vain: " + State()["screens"].Dump() + State()["battle"].Dump());
}

void BattleTest::Await(const BaseCharacter& fighter, StateID state, double seconds) {
    Await([&] { return fighter.stateID() == state; }, seconds);
}

void BattleTest::PlayCombo() {
    // The limit of 20 taps makes a stuck combo end at the assertion instead of looping forever.
    for (int tap = 0; tap < 20 && Player().currentState != Player().atkComboState.back(); ++tap)
        Do("tap ATK-Button; wait 0.1");
    ASSERT_EQ(Player().currentState, Player().atkComboState.back());
}
