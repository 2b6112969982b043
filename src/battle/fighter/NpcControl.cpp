/*
 * Fills the base fighter's state slots with the computer's variants and adjusts its strength to
 * the game mode. Damage it deals is scaled through damageMultiplier, which the player's side reads
 * when it is hit, while damage it takes is raised here before the base applies it. When it falls,
 * either the next survival enemy appears or the player wins.
 */
#include "battle/fighter/NpcControl.h"

#include "battle/BattleManager.h"
#include "battle/ai/NpcStates.h"
#include "data/player/GameData.h"

REGISTER_COMPONENT(NpcControl);

namespace {

constexpr float BoostedPower = 1.3f;
// The opponent of a player's very first match goes easy on them.
constexpr float FirstMatchDamage = 0.2f;
constexpr float FirstMatchHealth = 0.3f;

}  // namespace

Ref<AIControl> NpcControl::GetAIControl() const { return GetComponent<AIControl>(); }

void NpcControl::InitFighter(int id, BattleInformation& ourInfo, BattleInformation& enemyInfo,
                             std::vector<CharacterInfo> levels) {
    GetAIControl()->InitData();
    BaseCharacter::InitFighter(id, ourInfo, enemyInfo, std::move(levels));
}

void NpcControl::MakeFSM() {
    idleState = MakeState<NPCIdleState>();
    moveState = MakeState<NPCMoveState>();
    // Each step gets a state of its own, and its place in the array must equal its step, because
    // hitOpponent derives the blow from that place.
    for (int step = 0; step < GameConfig::MAX_ATK_COMBO; ++step)
        atkComboState[step] = MakeState<NPCAtkComboState>(step);
    teleportState = MakeState<NPCTeleportState>();
    dashState = MakeState<NPCDashState>();
    blockState = MakeState<NPCBlockState>();
    counterState = MakeState<NPCCounterState>();
    chargeEnergyState = MakeState<NPCChargeEnergyState>();
    normalSkillState = MakeState<NPCNormalSkillState>();
    ultimateSkillState = MakeState<NPCUltimateSkillState>();
    superSkillState = MakeState<NPCSuperSkillState>();
    hitNormalState = MakeState<NPCHitNormalState>();
    hitHardState = MakeState<NPCHitHardState>();
}

// The base goes first, since the factors work on the values it loads. A story stage always sets
// its own scale, even in a first match, and training is left unscaled.
void NpcControl::LoadLevelPower() {
    BaseCharacter::LoadLevelPower();
    const GameMode mode = GameData::I().CurrentGameMode();
    if (mode == GameMode::STORY) {
        const StoryModeMission& stage = Session::I().CurrentMission;
        damageMultiplier = stage.DamageScale;
        ScaleMaxHP(stage.HPScale);
    } else if (mode != GameMode::TRAINING && GameData::I().GetMatchCount() <= 1) {
        // This weakens what the computer deals: with a global modifier of 1, a blow of 50 costs
        // the player 10.
        damageMultiplier = FirstMatchDamage;
        ScaleMaxHP(FirstMatchHealth);
    }
}

void NpcControl::OnGetDame(int dame) {
    // The booster belongs to the player but takes effect on the receiving side: a blow of 30
    // arrives at the base as 39, before the multiplier and the global modifier.
    const bool boosted = GameData::I().IsBoosterEnabled(BoosterType::POWER);
    BaseCharacter::OnGetDame(boosted ? RoundToInt(float(dame) * BoostedPower) : dame);
}

void NpcControl::OnWin() {
    // An attack that was waiting out its delay would break the winner's pose.
    GetAIControl()->ForceStopTask();
    BaseCharacter::OnWin();
}

void NpcControl::OnSideDefeated() {
    BattleManager& battle = BattleManager::I();
    // Leaves before any of the victory calls, because the battle goes on with a new enemy.
    if (GameData::I().CurrentGameMode() == GameMode::SURVIVAL && !battle.CheckEndSurvivalMode())
        return battle.ShowNewEnemy();
    Opponent().OnWin();
    // The flag tells whether the player won, and PlayerControl passes false in the same place.
    battle.BattleEnd(true);
    battle.Hud().ActEndFight(true);
}
