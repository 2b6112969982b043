/*
 * Waits on the hub for an animation record, plays it on its own skeleton and destroys its object
 * when the track completes, or at once when the record asks for no effect.
 */
#include "skills/ultimates/bullets/AutoDestroyFXSpine.h"

#include "battle/skill/UltimateCheckOwnerEvent.h"

REGISTER_COMPONENT(AutoDestroyFXSpine);

void AutoDestroyFXSpine::StartSkill(Ref<BaseCharacter> owner_) {
    SkillVariable::StartSkill(owner_);
    if (IsFirstStart()) Hub().eventUpdateNameAnim.Set(this, &AutoDestroyFXSpine::PlayAnim);
}

void AutoDestroyFXSpine::PlayAnim(const UltimateCheckNameAnim& record) {
    if (record.isNotthingFx) return Obj().Destroy();
    TakeOwnSkeleton();
    skeletonAnim->SetAnimation(0, record.nameAnim, record.isLoop);
    skeletonAnim->OnComplete.Subscribe(this, [this](TrackEntry&) { Obj().Destroy(); });
}
