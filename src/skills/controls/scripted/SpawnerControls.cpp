/*
 * Spawns each entry of a list once, when a clock shared by the whole list reaches its
 * `timeCreate`. The base decides when, and the derived controls decide where and how an object
 * starts. One drops its objects at the opponent while a tween carries the owner; the other fires
 * from the owner and keeps aiming the objects that still wait for their start.
 */
#include "skills/controls/scripted/SpawnerControls.h"

#include "battle/fighter/BaseCharacter.h"
#include "engine/assets/Fields.h"
#include "skills/controls/scripted/CarryAlong.h"

REGISTER_COMPONENT(ThunderSkillControl);
REGISTER_COMPONENT(ImmuteSkillControl);

void SpawnerControl::Fields(FieldList& fields) {
    fields.Add("BulletConfig", BulletConfig);
    fields.Check(std::ranges::all_of(BulletConfig, [](const Projectile& bullet) { return bool(bullet.prefab); }),
                 "every entry of BulletConfig needs a prefab");
}

void SpawnerControl::Step() {
    // The clock runs before the start too: an entry set for 0.2 s in a control started at 0.5 s
    // spawns in its first started step.
    mCurrentTime += Time::Delta();
    if (!IsStarted) return;
    for (size_t i = 0; i < BulletConfig.size(); ++i) {
        if (mBulletSpawned[i] || BulletConfig[i].timeCreate > mCurrentTime) continue;
        mBulletSpawned[i] = true;
        SpawnProjectile(BulletConfig[i]);
    }
}

void ThunderSkillControl::Fields(FieldList& fields) {
    SpawnerControl::Fields(fields);
    fields.Add("MoveData", MoveData);
}

void ThunderSkillControl::StartSkill(Ref<BaseCharacter> owner_) {
    SpawnerControl::StartSkill(owner_);
    mMoveSeq = CarryAlong(*owner, MoveData);
}

void ThunderSkillControl::OnDestroy() {
    SpawnerControl::OnDestroy();
    // Otherwise the path would go on moving the owner after the skill.
    mMoveSeq.Kill();
}

void ThunderSkillControl::SpawnProjectile(const Projectile& bullet) {
    // Uses the opponent's place at the moment of spawning: at x = 300, an offset of (20, 400)
    // gives (320, 400).
    Launch(SpawnEntry(bullet, Vec2(Opponent().Obj().Position().x, 0) + bullet.offset));
}

void ImmuteSkillControl::Fields(FieldList& fields) {
    SpawnerControl::Fields(fields);
    fields.Optional("CharacterAutoAnim", CharacterAutoAnim);
}

void ImmuteSkillControl::StartSkill(Ref<BaseCharacter> owner_) {
    SpawnerControl::StartSkill(owner_);
    if (CharacterAutoAnim) CharacterAutoAnim->SetAnimationPlayer(owner->Skeleton());
    hold.DisableBody(*owner);
}

void ImmuteSkillControl::Step() {
    SpawnerControl::Step();
    if (!IsStarted) return;
    owner->UpdateFacingEnemy();
    // The fighter's own right axis never turns: its facing is the mirroring of its body.
    for (const Ref<BaseSkill>& bullet : mBullets)
        if (bullet && !bullet->IsStarted) bullet->Obj().SetRight(owner->GetAtkDirection());
}

void ImmuteSkillControl::SpawnProjectile(const Projectile& bullet) {
    const Ref<BaseSkill> skill = SpawnFromOwner(bullet)->GetComponent<BaseSkill>();
    mBullets.push_back(skill);
    if (bullet.startDelay <= 0) return skill->StartSkill(owner);
    // Until then `Step` keeps turning the object. The owner is copied into the callback, which
    // therefore does not need this control.
    skill->After(bullet.startDelay, [skill, fighter = owner] { skill->StartSkill(fighter); });
}
