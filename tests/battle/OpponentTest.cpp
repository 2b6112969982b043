// The computer's decisions, each shown with a temperament that leaves it one choice.
#include "battle/ai/AIControl.h"
#include "support/BattleTest.h"

namespace {

using enum HitDataIndexName;
using enum StateID;
using enum TaskIndex;

class OpponentTest : public BattleTest {
protected:
    // Every rate is 0, so it only does what a test gives it to do.
    void Face(float gap, float ki) {
        Begin("VERSUS 0 0");
        Place(-gap / 2, gap / 2);
        Npc().SetKI(ki);
        Ai().InitData();
        // Set after InitData, so that these values are the ones in force when the opponent
        // decides.
        Ai().aiParam = {.melee_range = 22, .defend_move_range = 35, .strong_atk_range = 45};
    }

    static AIControl& Ai() { return *Npc().GetComponent<AIControl>(); }
};

TEST_F(OpponentTest, TheTaskFollowsFromTheDistanceThePoolAndTheRates) {
    // Each case raises the one rate named by its member pointer to 100 and leaves the others at 0,
    // so the outcome is not left to chance. A gap of 20 lies inside the melee range of 22, while
    // 80 lies beyond all three ranges.
    const struct {
        float gap, ki;
        int ConfigAIRecord::*certain;
        TaskIndex task;
    } cases[] = {
        {80, 29, &ConfigAIRecord::charge_rate, WantToAtk},
        {80, 99, &ConfigAIRecord::charge_rate, WantToChargeEnergy},
        {80, 100, &ConfigAIRecord::charge_rate, None},
        {80, 100, &ConfigAIRecord::transorm_rate, WantToTransform},
        {20, 100, &ConfigAIRecord::transorm_rate, None},
        {20, 999, &ConfigAIRecord::transorm_rate, WantToTransform},
        {20, 100, &ConfigAIRecord::melee_rate, WantToCounter},
        {80, 100, &ConfigAIRecord::normal_skill_rate, WantToNormalMove},
        {20, 100, &ConfigAIRecord::normal_skill_rate, None},
        {80, 100, &ConfigAIRecord::super_skill_rate, WantToUltimateMove},
    };
    Face(80, 0);
    const ConfigAIRecord listless = Ai().aiParam;
    for (const auto& each : cases) {
        Npc().Obj().SetPosition(Player().Obj().Position() + Vec2(each.gap, 0));
        Npc().SetKI(each.ki);
        // Starting from the untouched record keeps the rate raised by the previous case from
        // leaking into this one.
        Ai().aiParam = listless;
        Ai().aiParam.*each.certain = 100;
        // Drops the task of the previous case; the decision is then called directly, without a
        // frame that could change distance or pool.
        Ai().CompleteTask();
        Ai().IdleStateThinking();
        EXPECT_EQ(Ai().currentTask, each.task) << "case " << &each - cases;
    }
}

TEST_F(OpponentTest, ItKeepsUpWithAPlayerWhoHasTransformed) {
    Face(20, 999);
    Do("wait 0.5");
    // A full pool alone does not make it transform while its rates are 0. The player's own change
    // is what sets it off.
    EXPECT_EQ(Npc().currentPowerLevel, 0);
    Player().PowerUpLevel();
    Await(Npc(), ChargeEnergyStateID, 0.2);
    EXPECT_EQ(Npc().currentPowerLevel, 1);
    EXPECT_EQ(Npc().KI(), Npc().maxKI() - 100);
}

TEST_F(OpponentTest, AMoveThatItCannotPayForSendsItToChargeUntilThePoolIsFull) {
    Face(80, 50);
    Ai().ForceChangeTask(WantToUltimateMove);
    Await(Npc(), ChargeEnergyStateID, 0.1);
    Await(Npc(), IdleStateID);
    EXPECT_TRUE(Npc().IsMaxKi());
    // Once the pool is full the move is forgotten, not resumed: the opponent is idle without a
    // task.
    EXPECT_EQ(Ai().currentTask, None);
}

TEST_F(OpponentTest, AComboThatLandsRunsToItsEndAndABlockedOneMayTurnIntoADashAttack) {
    Face(20, 50);
    Ai().ForceChangeTask(WantToAtk);
    Await([] { return Ai().currentTask == None; });
    // The player loses exactly the damage of the whole combo, so no hit was dropped or counted
    // twice.
    EXPECT_EQ(Lost(Player()), Npc().currentPowerData().TotalDamage);
    EXPECT_EQ(Battle().Battle_Enemy_combo, 4);

    Face(20, 50);
    Ai().aiParam.counter_block_rate = 100;
    // The guard has to be up before the attack begins, or the first hit would land and the combo
    // would simply run on.
    Do("down BLOCK-Button; wait 0.1");
    Ai().ForceChangeTask(WantToAtk);
    Await(Npc(), SuperSkillStateID, 1);
}

TEST_F(OpponentTest, AnAttackThatWaitsOutItsDelayComesEvenAfterAHit) {
    Face(20, 50);
    Ai().aiParam.action_delay = 0.2f;
    Ai().ForceChangeTask(WantToAtk);
    Do("wait 0.1");
    Strike(Player(), ATK_COMBO_1);
    ASSERT_EQ(Npc().stateID(), HitNormalStateID);
    // The hit falls 0.1 seconds into a delay of 0.2. The attack must come within another 0.15, so
    // being hit neither cancels the task nor starts the delay again.
    Await(Npc(), AtkComboStateID, 0.15);
}

}  // namespace
