/*
 * Drives the block, the counter stance and the charging of KI. The first two wait for a message:
 * `ReloadState` turns a guard towards the enemy, and switches the counter from its stance to its
 * strike. Charging moves on by itself from a wait to filling the pool and then to resting at full;
 * entered with a full pool below the top power level, it first pays for a transformation. What a
 * state switches on for its duration, such as auras, the ghost or the counter flag, is switched
 * off in `ExitState`.
 */
#include "battle/states/GuardStates.h"

#include "battle/BattleManager.h"
#include "battle/camera/BattleCamera.h"

namespace {

constexpr float GuardPushShare = 0.5f;
// The share of its speed that a pushed guard loses a second.
constexpr float GuardFriction = 10;
constexpr float TransformKiCost = 100;

}  // namespace

void CharacterBlockState::EnterState() {
    Begin();
    // A push left over from an earlier guard must not go on in this one.
    mHitTime = 0;
    mParent.PlayAnimation(AnimationIndex::BLOCK_STANDING);
}

// A guard takes half the force for half the time: a force of 8 over 0.4 s becomes a speed of 4 for
// 0.2 s. Only the x part of the force counts, and the push goes against `GetOpDirection`.
void CharacterBlockState::SetForce(Vec2 hitForce, float time) {
    mHitDirection = -mParent.GetOpDirection().x;
    mHitSpeed = hitForce.x * GuardPushShare;
    mHitTime = time * GuardPushShare;
    Effects().SpawnSmokeFX();
}

void CharacterBlockState::ReloadState(const ReloadStateParam&) {
    mParent.ForceFacingEnemy();
    if (mParent.IsComputer()) ++BattleManager::I().Battle_Enemy_Defend;
}

void CharacterBlockState::ExcuseState() {
    if (mHitTime <= 0) return;
    Body().Move({mHitDirection * mHitSpeed * Time::Delta(), 0});
    if (mHitSpeed > 0) {
        mParent.ClearAnimation();
        mParent.PlayAnimation(AnimationIndex::BLOCK_ON_HIT);
    }
    // The loss is a share of the speed: at 4 and a frame of 0.02 s it is 10 * 4 * 0.02 = 0.8,
    // which leaves 3.2. In a frame longer than 0.1 s the loss would exceed the speed, and the
    // clamp keeps the push from reversing.
    mHitSpeed = std::max(0.0f, mHitSpeed - GuardFriction * mHitSpeed * Time::Delta());
    mHitTime -= Time::Delta();
}

void CharacterBlockState::CheckNextState() {
    if (!Input().blockHold) return GoIdle();
    // An ultimate that is refused falls through to the attack buttons in the same frame.
    if (Input().ultimate && Body().IsGrounded() && mParent.TryUltimate()) return;
    AnswerAttackButtons();
}

void CharacterCounterState::LoadData() {
    mStateData = &Level().counterStateData;
    AddPrefabs();
}

void CharacterCounterState::AddPrefabs() const {
    AddNewPrefabs(Data().particleFx);
    AddNewPrefabs(Data().projectile);
}

void CharacterCounterState::EnterState() {
    Begin();
    mParent.canCounterAtk = true;
    mParent.PlayAnimation(AnimationIndex::COUNTER_PREPARE);
    RunGhost();
    PlaySound(SoundIndex::COUNTER);
    mCounterActive = false;
    // Each counts the records already spawned from the front of its list, so the lists must be
    // sorted by `timeCreate`.
    mSpawnedProjectiles = mSpawnedEffects = 0;
}

void CharacterCounterState::ReloadState(const ReloadStateParam&) {
    // The clock starts over, so the spawn times count from the strike and not from the start of
    // the stance.
    mRunStateTime = 0;
    mCounterActive = true;
    mParent.PlayAnimation(AnimationIndex::COUNTER);
    StopGhost();
    mParent.ForceFacingEnemy();
    mParent.SetHigherOrderLayer();
}

void CharacterCounterState::ExcuseState() {
    if (mCounterActive) {
        SpawnDue(Data().projectile, mSpawnedProjectiles, [this](const Projectile& due) { SpawnProjectile(due); });
        SpawnDue(Data().particleFx, mSpawnedEffects, [this](const ParticleEffect& due) { SpawnFX(due); });
    }
    mRunStateTime += Time::Delta();
}

void CharacterCounterState::SpawnProjectile(const Projectile& projectile) const {
    StartSkill(Spawn(projectile, mParent.GetAtkDirection()));
}

void CharacterCounterState::SpawnFX(const ParticleEffect& effect) const { Spawn(effect, mParent.GetAtkDirection()); }

void CharacterCounterState::CheckNextState() {
    if (!IsOver()) return;
    // Only a stance that was never triggered goes straight to the guard; after a strike the
    // fighter goes idle even with block held.
    if (!mCounterActive && Input().blockHold)
        GoGuard();
    else
        GoIdle();
}

void CharacterCounterState::ExitState() {
    // Cleared here so that the counter does not stay open when the state is cut short.
    mParent.canCounterAtk = false;
    StopGhost();
}

void CharacterChargeEnergyState::EnterState() {
    Begin();
    mIsActiveCharge = false;
    mIsMaxKi = mParent.IsMaxKi() && mParent.isMaxPowerLevel();
    if (mIsMaxKi)
        mParent.PlayAnimation(AnimationIndex::IDLE, true);
    else if (mParent.IsMaxKi())
        Transform();
    else
        mWaitTime = Level().chargeEnergyData.waitTime;
}

// Pays from the old level's pool before powering up. The flourish and the waiting time are read
// after `PowerUpLevel`, so they come from the new level's record.
void CharacterChargeEnergyState::Transform() {
    mParent.SetKI(mParent.KI() - TransformKiCost);
    mParent.PowerUpLevel();
    mParent.PlayAnimation(AnimationIndex::TRANSFORM);
    mParent.PlayFlourish(Level().flourishes.transform);
    PlaySound(SoundIndex::TRANSFORM);
    Effects().ActiveSuperAuraFX();
    mWaitTime = Level().chargeEnergyData.tranformTime;
}

void CharacterChargeEnergyState::ExcuseState() {
    if (mIsMaxKi) {
        mParent.BattleInfo->UpdateKI(mParent.KI(), mParent.maxKI());
        mWaitTime -= Time::Delta();
    } else if (mIsActiveCharge) {
        Charge();
    } else {
        // The wait ends in the first frame that finds it below zero, and it stays below zero while
        // the pool fills.
        if (mWaitTime < 0) StartCharging();
        mWaitTime -= Time::Delta();
    }
    mParent.UpdateFacingEnemy();
}

void CharacterChargeEnergyState::StartCharging() {
    mIsActiveCharge = true;
    BattleCamera::I().Jolt();
    Effects().ShowAuraTranform(false);
    mParent.PlayAnimation(AnimationIndex::CHARGE, true);
    Effects().ShowAura(true);
}

void CharacterChargeEnergyState::Charge() {
    // The frame that finds the pool full adds nothing and only changes the pose. The state goes
    // on, and a transformation needs a new entry, as only `EnterState` looks for one.
    if (mParent.KI() < mParent.maxKI())
        return mParent.SetKI(mParent.KI() + Time::Delta() * Level().chargeEnergyData.recoverySpd);
    mIsMaxKi = true;
    Effects().ShowAura(false);
    mParent.PlayAnimation(AnimationIndex::IDLE, true);
}

void CharacterChargeEnergyState::CheckNextState() {
    const Controller& input = Input();
    // Both buttons ask for the ultimate here, so no KI shot comes out of charging. Even when it is
    // refused, the buttons below are not read in this frame.
    if (input.ki || input.ultimate) {
        mParent.TryUltimate();
    } else if (input.attack) {
        mParent.ChangeState(mParent.superSkillState);
    } else if (input.charge) {
        // With charge held, the teleport button calls the assist instead of teleporting.
        if (input.teleport || input.assist_ultimate) mParent.BattleInfo->RequestAssist();
    } else if (mWaitTime <= 0) {
        // Letting go of charge takes effect only once the wait is over, so it cannot cut a
        // transformation short; during filling it works at once.
        GoIdle();
    }
}

void CharacterChargeEnergyState::ExitState() {
    // Both auras are put out, whichever phase the state is left in.
    Effects().ShowAuraTranform(false);
    Effects().ShowAura(false);
}
