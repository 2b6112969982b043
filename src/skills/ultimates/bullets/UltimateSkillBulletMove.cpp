/*
 * Drives a bullet from its configuration. The first start registers with the hub and leaves the
 * set-up to CheckTheState, which takes in the record; a later start sets up at once from the
 * record it holds. The set-up plays the animation, tags the object and prepares flight and hits,
 * and Step then runs whatever the configuration and the state flags switch on. Flight, hits and
 * animation steer one another through those shared flags.
 */
#include "skills/ultimates/bullets/UltimateSkillBulletMove.h"

#include "battle/fighter/BaseCharacter.h"
#include "battle/skill/UltimateCheckOwnerEvent.h"
#include "engine/physics/Collider.h"

REGISTER_COMPONENT(UltimateSkillBulletMove);

void UltimateSkillBulletMove::StartSkill(Ref<BaseCharacter> owner_) {
    SkillVariable::StartSkill(owner_);
    SetOriginalVariable();
    SetOriginalVariableTimeDelta();
    TakeOwnSkeleton();
    collider2D = GetComponent<Collider>();
    ReadConfiguration();
    if (!IsFirstStart()) return UpdateCurrentStateBullet();
    Hub().eventCheckTheStateBullet.Set(this, &UltimateSkillBulletMove::CheckTheState);
    Hub().eventBulletCheckHitEnemy.Set(this, &UltimateSkillBulletMove::UpdateCheckBulletHitEnemy);
}

void UltimateSkillBulletMove::SetOriginalVariable() {
    SkillVariable::SetOriginalVariable();
    isMoveBezierReturnBack = isMoveBezierForce = currentIsNormalMove = currentDelayHit = false;
    startTime = 0;
    journeyLength = 0;
}

void UltimateSkillBulletMove::CheckTheState(std::shared_ptr<UltimateCheckStateManager> configuration) {
    CheckStateManager.record = std::move(configuration);
    const UltimateCheckCollider& shape = CheckStateManager->CheckCollider;
    // The chosen collider has to be in place before ShapeCollider, which writes to collider2D.
    collider2D = shape.isCircleCollider ? Ref<Collider>(GetComponent<CircleCollider>())
                                        : Ref<Collider>(GetComponent<BoxCollider>());
    ShapeCollider(shape.sizeCollider, shape.radius, shape.offsetCollider);
    ReadConfiguration();
    UpdateCurrentStateBullet();
}

void UltimateSkillBulletMove::ReadConfiguration() {
    CheckStateManager->CheckCombatEnemy.ConvertFrames();
    CheckStateManager->CheckSpawnBullet.ConvertFrames();
    TakeHitsAndSounds(CheckStateManager->CheckSoundAndHitData);
    isSpawnHitFxInEnemy = State().isSpawnHitFxInEnemy;
}

void UltimateSkillBulletMove::UpdateCurrentStateBullet() {
    const UltimateCheckBasicState& state = State();
    UpdateNameAnim();
    // Another bullet's Clash reads this tag to decide whether the two stop each other.
    Obj().tag = state.isNormalSkill || state.isCombo4 ? SkillTag::Blast : SkillTag::Beam;
    // Tied to the opponent for the first animation only: PlayAnim lets go when it moves on to the
    // next.
    if (state.isHoleToSpawnBullet) Obj().SetParent(Opponent().Obj());
    SetUpGhost(true);
    // Comes after UpdateNameAnim so that it subscribes to the entry just started.
    if (state.isDepawnOnComplete) RemoveOnComplete();
    SetUpFlight();
    SetUpHits();
    isSpawnBullet = CheckStateManager->CheckSpawnBullet.isSpawnBullet;
}

// A bullet that is made of effects alone has no animations.
void UltimateSkillBulletMove::UpdateNameAnim() {
    if (CheckStateManager->CheckNameAnims.empty()) return;
    GetAllDurationOfAnim(CheckStateManager->CheckNameAnims);
    PlayCurrentAnim();
    // Only a bullet with several animations is led through its list by PlayAnim.
    State().isPlayAnim = State().isMultiAnim;
}

void UltimateSkillBulletMove::PlayCurrentAnim() {
    // The index is always valid: UpdateNameAnim returns on an empty list, and PlayAnim does not go
    // past the last entry.
    const UltimateCheckNameAnim& animation = CheckStateManager->CheckNameAnims[cacheAnimPhaseIndex];
    trackEntry = skeletonAnim->SetAnimation(0, animation.nameAnim, animation.isLoop);
    CheckTimeDelta.timeDeltaToAnimOnComplete = 0;
}

void UltimateSkillBulletMove::RemoveOnComplete() {
    // With no animation started from the list, the skeleton's current entry is used, if it has
    // one.
    if (!trackEntry) trackEntry = skeletonAnim->GetCurrent();
    if (trackEntry) trackEntry->Complete.Subscribe(this, &UltimateSkillBulletMove::OnComplete);
}

void UltimateSkillBulletMove::Step() {
    if (!IsStarted) return;
    const UltimateCheckStateManager& config = *CheckStateManager.record;
    // The two timed steps come before CheckHit, so a hit that they arm can land in the same frame.
    if (State().isPlayAnimDelayHit) PlayActionDelayHit();
    if (config.CheckMultiHit.isMultiHit) PlayActionMultiHit();
    if (config.CheckScale.isScale) Grow();
    // Moving before the hit check means that contacts are sought at the new position, and that a
    // blast on the ground strikes in the frame it starts.
    if (Movement().isMove) Moving();
    if (State().isCheckHit) CheckHit();
    if (State().isPlayAnim) PlayAnim();
    if (config.CheckRotateAngle.isRotateAngle) TurnLevel();
    // The beam's life is counted only for a bullet with isKameha.
    if (config.CheckKameha.isKameha && Tick(CheckTimeDelta.timeDeltaToFlyMove, config.CheckKameha.durationToKameha))
        Obj().Destroy();
    if (isCombatEnemy) HitCombatEnemy(config.CheckCombatEnemy, cacheTeleportIndex);
    if (isSpawnBullet) SpawnBullet();
    CheckEnemyDead();
    CheckInterruptSkill();
}

void UltimateSkillBulletMove::PlayAnim() {
    const std::vector<UltimateCheckNameAnim>& animations = CheckStateManager->CheckNameAnims;
    const UltimateCheckNameAnim& current = animations[cacheAnimPhaseIndex];
    // A duration of 0.8 and an extra 0.2 keep the entry for one second.
    if (!Tick(CheckTimeDelta.timeDeltaToAnimOnComplete,
              current.durationOfAnim + current.plusTimeOnCompleteUltimateSkill))
        return;
    // Compares addresses, so an earlier entry with the same contents is not taken for the last.
    // After the last one the bullet goes.
    if (&current == &animations.back()) {
        State().isPlayAnim = false;
        Obj().Destroy();
        return;
    }
    ++cacheAnimPhaseIndex;
    if (State().isHoleToSpawnBullet) Obj().SetParent({});
    PlayCurrentAnim();
}

void UltimateSkillBulletMove::SpawnBullet() {
    if (const UltimateSkillBulletMoveState* entry = NextBullet(CheckStateManager->CheckSpawnBullet))
        Fire(*entry, {.isMoveModeBird = CheckStateManager->CheckMoveModeBird.isMoveModeBird});
}

// Checked every frame, so the bullet also goes when something else has killed the opponent.
void UltimateSkillBulletMove::CheckEnemyDead() {
    if (!Opponent().isDead()) return;
    StopGhost();
    StopHitting();
    Obj().Destroy();
}

void UltimateSkillBulletMove::CheckInterruptSkill() {
    if (!IsOwnerHit()) return;
    StopGhost();
    if (State().isHideMove) Hub().eventHideCharacter.Raise();
    // When the owner is hit, a beam is cut off, while any other bullet flies on without its ghost.
    if (!CheckStateManager->CheckKameha.isKameha) return;
    ForgetUltimate();
    Obj().Destroy();
}

// The end of a bullet that is lost, comes home or, unless it is a normal move, clashes. The object
// stays for LingerSeconds, but the hub and the owner are told now.
void UltimateSkillBulletMove::ReloadStateIde() {
    Obj().Destroy(LingerSeconds);
    if (State().isBulletCheckHitEnemyControl) Hub().eventReloadStateIdle.Raise();
    if (State().isHideMove) Hub().eventHideCharacter.Raise();
    ForgetUltimate();
    owner->isTakeShield = true;
}

// Changes the owner and the shared state, not the bullet's own fields, which is why it can be
// const.
void UltimateSkillBulletMove::ForgetUltimate() const {
    owner->isAssistUltimateSkillState = false;
    State().isHitOnEnemy = false;
}
