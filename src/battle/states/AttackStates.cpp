/*
 * Runs a fighter's own attacks: the combo steps, the KI shot and the dash attack. Each state
 * restarts its clock on entry, advances it in `ExcuseState`, and compares it with the times in the
 * record that `LoadData` fetched, so the record must be loaded before the state is entered. Flags
 * cleared on entry keep a timed spawn from happening twice. A combo step also listens for the
 * report of its blow, and the dash attack for the end of its skill.
 */
#include "battle/states/AttackStates.h"

#include "battle/BattleManager.h"
#include "battle/camera/BattleCamera.h"
#include "battle/skill/BaseSkill.h"
#include "battle/skill/SpawnPrefabsHitFX.h"
#include "battle/states/GuardStates.h"

namespace {

// The share of a step's speed that carries the fighter forward.
constexpr float LungeShare = 0.4f;

}  // namespace

void CharacterAtkComboState::EnterState() {
    Begin();
    // In the air the speed is 0, so the step strikes without lunging.
    mAtkSpeed = Body().IsGrounded() ? Data().spdMax : 0;
    mAtkDirection = mParent.GetAtkDirection().x;
    mIsHitOP = mIsHitBlock = false;
    mNextState = nullptr;
    if (IsLastStep() && Level().isSpawnProjectileCombo4)
        SpawnPrefabsHitFX::SpawnProjectilesFX(mParent, Level().projectileCombo4, mParent.bodyTrans);
    else
        mParent.PlayAnimation(Level().ComboAtkAnim[mComboIndex]);
    mParent.UpdateFacingEnemy();
    PlaySound(Data().atkSound);
    mParent.SetHigherOrderLayer();
    if (!mParent.IsComputer()) ++BattleManager::I().Battle_Combo[mComboIndex];
}

void CharacterAtkComboState::ExcuseState() {
    // The lunge lasts until a blow is reported or `moveTime` has passed.
    if (!mIsHitOP && !mIsHitBlock && mRunStateTime < Data().moveTime) {
        // At a speed of 10 and a frame of 0.02 s the fighter moves 10 * 0.02 * 0.4 = 0.08; a
        // friction of 50 then takes off 1 and leaves 9 for the next frame.
        Body().Move({mAtkDirection * mAtkSpeed * Time::Delta() * LungeShare, 0});
        mAtkSpeed = mAtkSpeed > 0 ? mAtkSpeed - Data().friction * Time::Delta() : 0;
    } else {
        StopGhost();
    }
    mRunStateTime += Time::Delta();
    CountBlockDelay();
}

// Other kinds of message are ignored. A report also drops a follow-up that was already chosen, so
// the buttons have to ask for it again.
void CharacterAtkComboState::ReloadState(const ReloadStateParam& message) {
    const auto* blow = dynamic_cast<const AtkReloadParam*>(&message);
    if (!blow) return;
    mIsHitOP = blow->isHitOP;
    mIsHitBlock = blow->isHitBlock;
    mNextState = nullptr;
}

void CharacterAtkComboState::CheckNextState() {
    // Once a follow-up is chosen, only the end of the animation counts, and `endTime` no longer
    // applies. With a `changeTime` of 0.2 and an `endTime` of 0.5, a follow-up can be chosen after
    // 0.2 s, and without one the step ends after 0.5 s.
    if (mNextState) {
        if (HasAnimationFinished()) mParent.ChangeState(mNextState);
    } else if (mRunStateTime > Data().endTime) {
        if (Input().IsMoving()) return mParent.ChangeState(mParent.moveState);
        RestartBlockDelay();
        GoIdle();
    } else if (mRunStateTime > Data().changeTime) {
        QueueFollowUp();
    }
}

// Only notes the follow-up; `CheckNextState` makes the change. Steps before the last lead to the
// next step alone. After the last, a permitted block wins over charging, and charging over the
// shot.
void CharacterAtkComboState::QueueFollowUp() {
    if (!IsLastStep()) {
        if (!Input().attack) return;
        mNextState = mParent.atkComboState[mComboIndex + 1];
        RestartBlockDelay();
    } else if (WantsPermittedBlock()) {
        mNextState = mParent.blockState;
    } else if (Input().charge && Body().IsGrounded()) {
        mNextState = mParent.chargeEnergyState;
    } else if (Input().ki && mParent.normalSkillState->CanEnterState()) {
        // The cost is checked here but paid in `BeginShot`, once the state is entered.
        mNextState = mParent.normalSkillState;
    }
}

void CharacterAtkComboState::ExitState() {
    // Rewards a step at most once, on leaving it, however the step ends.
    if (mIsHitOP && mParent.KI() < mParent.maxKI()) mParent.RecoveryKI();
    StopGhost();
}

void CharacterNormalSkillState::LoadData() {
    mStateData = &Level().normalMoveData;
    // The templates belong to the record of the power level, so they are handed over anew whenever
    // it is loaded.
    Effects().AddNewPrefab(Data().projectile.prefab);
    Effects().AddNewPrefab(Data().particleFx.prefab);
}

void CharacterNormalSkillState::EnterState() {
    BeginShot();
    // A returning shot ends the state through this flag; one left over from before would end it in
    // the first frame.
    mParent.isTakeShield = false;
    mParent.SetHigherOrderLayer();
    if (!mParent.IsComputer()) ++BattleManager::I().Battle_Shot_skill;
}

// Takes the KI without checking it, so `CanEnterState` has to be asked first.
void CharacterNormalSkillState::BeginShot() {
    Begin();
    mParent.SetKI(mParent.KI() - Data().kiCost);
    mParent.ForceFacingEnemy();
    mIsSpawnParticle = mIsSpawnProjectile = false;
}

void CharacterNormalSkillState::ExcuseState() {
    mRunStateTime += Time::Delta();
    // `std::exchange` sets the flag and returns its old value, so the spawn happens once although
    // the clock stays past its time.
    if (mRunStateTime > Data().particleFx.timeCreate && !std::exchange(mIsSpawnParticle, true)) SpawnParticleFX();
    if (mRunStateTime > Data().projectile.timeCreate && !std::exchange(mIsSpawnProjectile, true)) SpawnProjectile();
}

void CharacterNormalSkillState::SpawnParticleFX() { Spawn(Data().particleFx, mParent.GetOpDirection()); }

void CharacterNormalSkillState::SpawnProjectile() {
    mShot = Spawn(Data().projectile, mParent.GetOpDirection());
    StartSkill(mShot);
}

// For a returning shot `endTime` does not count. `mIsSpawnProjectile` is tested along with `mShot`
// because before the launch the handle is empty or still that of an earlier shot.
bool CharacterNormalSkillState::IsOver() const {
    if (!Data().bulletReturnBack) return mRunStateTime > Data().endTime;
    // A shot that was destroyed on its way never comes back.
    return mParent.isTakeShield || (mIsSpawnProjectile && !mShot);
}

void CharacterNormalSkillState::CheckNextState() {
    if (!IsOver()) return;
    RestartBlockDelay();
    GoIdle();
}

void CharacterSuperSkillState::EnterState() {
    Begin();
    // Fixed on entry, so projectiles that come later still go the way the opponent was at the
    // start.
    mAtkDirection = mParent.GetOpDirection();
    mParent.PlayAnimation(AnimationIndex::SUPER_ATK_DASH);
    RunGhost();
    // One flag for each record: `SpawnDue` indexes this list by the record's number.
    mIsSpawnProjectile.assign(Data().Projectiles.size(), false);
    mParent.SetHigherOrderLayer();
    BattleCamera::I().Jolt();
}

void CharacterSuperSkillState::ExcuseState() {
    // The clock advances after this check, so a record with a `timeCreate` of 0 is spawned in the
    // second frame.
    SpawnDue(Data().Projectiles, mIsSpawnProjectile, [this](const Projectile& due) { SpawnProjectile(due, 0); });
    mRunStateTime += Time::Delta();
}

void CharacterSuperSkillState::SpawnProjectile(const Projectile& projectile, float startDelay) {
    mSuperSkill = Spawn(projectile, mAtkDirection);
    const Ref<BaseSkill> skill = mSuperSkill ? mSuperSkill->GetComponent<BaseSkill>() : nullptr;
    StartAfter(skill, startDelay, [this, skill] {
        PlaySound(SoundIndex::FINAL_SKILL_LAUNCH);
        skill->StartSkill(mParent);
        // Has to follow `StartSkill`, since it replaces the hits chosen there.
        skill->SetHitDataIndex(HitDataIndexName::SUPER_ATK_PUSH, HitDataIndexName::SUPER_ATK_2);
    });
}

void CharacterSuperSkillState::ReloadState(const ReloadStateParam& message) {
    const auto* report = dynamic_cast<const SuperSkillReloadParam*>(&message);
    if (report && report->isEndSkill) EndState();
}

void CharacterSuperSkillState::CheckNextState() {
    // The clock ends the state even when the skill never reports its end.
    if (mRunStateTime > Data().EndTime) GoIdle();
}

void CharacterSuperSkillState::ExitState() {
    StopGhost();
    Effects().DespawnPrefab(mSuperSkill);
}
