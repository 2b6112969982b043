/*
 * Runs the steps of a listed ultimate against one clock. StartSkill fits the step lengths to the
 * owner's skeleton and opens the first step; after that PlayListAnim advances deltaTime and
 * changes step, and Act releases the strike or shot that is due. They share currentIndex,
 * combatType and the two entry indexes, which OnActionFinish sets anew for the step it opens.
 */
#include "skills/ultimates/listed/UltimateSkillNew.h"

#include "battle/fighter/BaseCharacter.h"
#include "engine/assets/Fields.h"
#include "skills/ultimates/control/UltimateMove.h"
#include "skills/ultimates/listed/UltimateSkillBulletNew.h"

REGISTER_COMPONENT(UltimateSkillNew);

void UltimateSkillNew::Fields(FieldList& fields) {
    ListedSkill::Fields(fields);
    fields.Add("mListAnimInfo", mListAnimInfo);
    fields.Add("bulletPrefab", bulletPrefab);
    fields.Add("durationDisableHit", durationDisableHit);
}

void UltimateSkillNew::StartSkill(Ref<BaseCharacter> owner_) {
    ListedSkill::StartSkill(owner_);
    PlaySound(SoundIndex::START_SKILL);
    Obj().SetParent(owner->Obj());
    Obj().SetLocalPosition({});
    ownerDirection = owner->GetOpDirection();
    // Lengths depend on the owner's skeleton, so they are worked out at each start: a 0.8 s
    // animation with a plusDuration of 0.2 makes a step of 1 s.
    for (AnimInfo& step : mListAnimInfo) step.SetData(owner->Skeleton().GetDuration(step.nameAnim));
    // CurrentStep indexes without a check, so an empty list must not get as far as OnActionFinish.
    isPlayAnim = !mListAnimInfo.empty();
    if (isPlayAnim) OnActionFinish();
}

void UltimateSkillNew::Step() {
    if (isPlayAnim) PlayListAnim();
    if (moveSpeed > 0) UltimateMove::DashMove(ownerDirection, *owner, moveSpeed);
    if (isCheckHit) CheckHit();
    Act();
}

void UltimateSkillNew::PlayListAnim() {
    const AnimInfo& step = CurrentStep();
    deltaTime += Time::Delta();
    const bool isOver = deltaTime >= step.duration;
    if (isOver && IsLastStep()) return ReloadStateIde();
    if (step.isFinishAnim) return;
    if (step.isLoop) {
        LeaveStep();
        isPlayAnim = false;
    } else if (isOver) {
        LeaveStep();
        OnActionFinish();
    }
}

void UltimateSkillNew::LeaveStep() {
    CurrentStep().isFinishAnim = true;
    // Time past the end is not carried over: a 0.5 s step left at 0.52 s starts the next one at 0,
    // not at 0.02.
    deltaTime = 0;
    if (!IsLastStep()) ++currentIndex;
}

void UltimateSkillNew::OnActionFinish() {
    const AnimInfo& step = CurrentStep();
    combatType = step.combatType;
    currentProjectitleIndex = currentCombatIndex = 0;
    owner->Skeleton().SetAnimation(0, step.nameAnim, step.isLoop);
    moveSpeed = step.moveSpeed;
    // The clock stands at 0 here, so an entry timed at 0 goes off in the frame that opens the
    // step.
    Act();
}

void UltimateSkillNew::Act() {
    if (combatType == CombatType::SpawnProjectile) SpawnProjectile();
    if (combatType == CombatType::Combat) Combat();
}

void UltimateSkillNew::SpawnProjectile() {
    const std::vector<ProjectileValue>& shots = CurrentStep().listProjectitleValue;
    if (currentProjectitleIndex >= shots.size()) {
        combatType = CombatType::None;
        return;
    }
    const ProjectileValue& shot = shots[currentProjectitleIndex];
    // A call releases one shot at most, in list order, so a shot listed after a later one waits
    // for it.
    if (!bulletPrefab || deltaTime < shot.duration) return;
    const BaseCharacter& anchor = shot.isSpawnInNPC ? Opponent() : *owner;
    const Ref<Object> object =
        SpawnAt(bulletPrefab, anchor.CalculatorSpawnPosition(shot.offset), owner->GetAtkDirection());
    if (const Ref<UltimateSkillBulletNew> bullet = object->GetComponent<UltimateSkillBulletNew>()) {
        bullet->StartSkill(owner);
        bullet->SetData(shot);
    }
    // Counts even if the object has no UltimateSkillBulletNew; otherwise the same shot would spawn
    // again on the next call.
    ++currentProjectitleIndex;
}

void UltimateSkillNew::Combat() {
    const std::vector<CombatValue>& strikes = CurrentStep().listCombatValue;
    if (currentCombatIndex >= strikes.size()) {
        combatType = CombatType::None;
        return;
    }
    const CombatValue& strike = strikes[currentCombatIndex];
    if (deltaTime < strike.duration) return;
    currentHitData = owner->RequireHitData(strike.hitIndexName);
    ++currentCombatIndex;
    // With a strike at 0.5 and durationDisableHit at 0.1, noticing it at 0.52 turns the hit on and
    // at 0.63 does not. The index has moved on either way, so a late strike is not retried.
    isCheckHit = deltaTime < strike.duration + durationDisableHit;
}
