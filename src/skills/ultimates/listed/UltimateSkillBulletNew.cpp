/*
 * Flies a shot and removes it at its first hit. SetData must follow StartSkill, because it asks
 * the owner for the hit data.
 */
#include "skills/ultimates/listed/UltimateSkillBulletNew.h"

#include "battle/fighter/BaseCharacter.h"
#include "engine/assets/Fields.h"

REGISTER_COMPONENT(UltimateSkillBulletNew);

void UltimateSkillBulletNew::Fields(FieldList& fields) {
    ListedSkill::Fields(fields);
    fields.Optional("anim", anim);
}

void UltimateSkillBulletNew::StartSkill(Ref<BaseCharacter> owner_) {
    ListedSkill::StartSkill(owner_);
    PlaySound(SoundIndex::SPAWN_BULLET);
}

void UltimateSkillBulletNew::SetData(const ProjectileValue& value) {
    bulletValue = value;
    currentHitData = owner->RequireHitData(value.hitIndexName);
    if (!value.nameAnim.empty()) anim->SetAnimation(0, value.nameAnim, value.isLoop);
    parentSkill = value.parentSkill;
    isCheckHit = value.isCheckHit;
}

void UltimateSkillBulletNew::Step() {
    deltaTime += Time::Delta();
    // durationMove is the wait before the flight, not its length: at 0.5 the shot hangs for half a
    // second. It can hit meanwhile, since the test below ignores the wait.
    if (bulletValue.moveSpeed > 0 && deltaTime >= bulletValue.durationMove)
        Obj().Translate(Obj().Right() * bulletValue.moveSpeed * Time::Delta());
    if (isCheckHit && CheckHit()) Obj().Destroy();
}
