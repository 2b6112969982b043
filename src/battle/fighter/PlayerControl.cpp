/*
 * Fills the base fighter's state slots with the variants for a human player and applies the health
 * and KI boosters. They act when a power level is loaded, and the health booster again after a
 * power-up, because the base then works with unboosted values. Blows go through the base and add a
 * vibration, and a fall ends the battle as a loss.
 */
#include "battle/fighter/PlayerControl.h"

#include "battle/BattleManager.h"
#include "battle/Haptics.h"
#include "battle/input/PlayerInputManager.h"
#include "battle/states/AttackStates.h"
#include "battle/states/GuardStates.h"
#include "battle/states/HitStates.h"
#include "battle/states/MovementStates.h"
#include "battle/states/UltimateState.h"
#include "data/player/GameData.h"

REGISTER_COMPONENT(PlayerControl);

namespace {

constexpr float BoostedHealth = 1.5f;

}  // namespace

// Made in the constructor, so the input manager exists before any state is built.
PlayerControl::PlayerControl() { inputCtr = std::make_unique<PlayerInputManager>(); }

void PlayerControl::MakeFSM() {
    idleState = MakeState<CharacterIdleState>();
    moveState = MakeState<CharacterMoveState>();
    // As with the computer's fighter, the place in the array has to match the step number.
    for (int step = 0; step < GameConfig::MAX_ATK_COMBO; ++step)
        atkComboState[step] = MakeState<CharacterAtkComboState>(step);
    teleportState = MakeState<CharacterTeleportState>();
    dashState = MakeState<CharacterDashState>();
    blockState = MakeState<CharacterBlockState>();
    counterState = MakeState<CharacterCounterState>();
    chargeEnergyState = MakeState<CharacterChargeEnergyState>();
    normalSkillState = MakeState<CharacterNormalSkillState>();
    ultimateSkillState = MakeState<CharacterUltimateSkillState>();
    superSkillState = MakeState<CharacterSuperSkillState>();
    hitNormalState = MakeState<CharacterHitNormalState>();
    hitHardState = MakeState<CharacterHitHardState>();
}

// The boosters come after the base, whose maximums they build on.
void PlayerControl::LoadLevelPower() {
    BaseCharacter::LoadLevelPower();
    if (GameData::I().IsBoosterEnabled(BoosterType::HP)) ScaleMaxHP(BoostedHealth);
    if (GameData::I().IsBoosterEnabled(BoosterType::KI)) SetKI(maxKI());
}

bool PlayerControl::PowerUpLevel() {
    // Without a power-up the maximum has not changed, and boosting it again would raise it a
    // second time.
    if (!BaseCharacter::PowerUpLevel()) return false;
    if (GameData::I().IsBoosterEnabled(BoosterType::HP)) {
        const int gain = maxHP - previousPowerData().maxHP;
        // Half of the gain is added on top of the boosted maximum: going from 1000 to 1200 the
        // gain is 200, and 1.5 * 1200 + 0.5 * 200 makes 1900.
        maxHP = RoundToInt(BoostedHealth * float(maxHP) + (BoostedHealth - 1) * float(gain));
        // The bar was last told a share of the unboosted maximum.
        SetHP(HP());
    }
    return true;
}

// The vibration depends on the blow's direction alone, so blocked and parried blows are felt as
// well.
void PlayerControl::OnGetHit(const HitData& hit, Vec2 position) {
    BaseCharacter::OnGetHit(hit, position);
    if (hit.hitDirection != HitDirection::None) VibrateLightly();
}

void PlayerControl::OnSideDefeated() {
    BattleManager& battle = BattleManager::I();
    battle.BattleEnd(false);
    battle.Hud().ActEndFight(false);
    // When the winner is the computer, this also stops its pending attack.
    Opponent().OnWin();
}
