#include "skills/multihit/GhostSkill.h"

REGISTER_COMPONENT(GhostSkill);

void GhostSkill::Fields(FieldList& fields) {
    fields.Add("moveSpeed", moveSpeed);
    fields.Add("targetOffset", mAim.targetOffset);
}

void GhostSkill::StartSkill(Ref<BaseCharacter> owner_) {
    CombatSkill::StartSkill(owner_);
    TakeHits();
    mMoveDirection = mAim.Toward(Opponent(), Obj().Position());
}

void GhostSkill::ForceEndSKill() {
    mIsEndSkill = true;
    Tell(SkillMessage::End);
}

void GhostSkill::Step() {
    if (!IsStarted) return;
    Move();
    if (!mIsEndSkill) CheckHit();
}

void GhostSkill::Move() {
    Obj().Translate(mMoveDirection * moveSpeed * Time::Delta());
    if (HasLeftView(*mHitCollider)) Vanish();
}

void GhostSkill::CheckHit() {
    const std::optional<SkillContact> beam = Walk(CastBox(*mHitCollider), [this](const SkillContact& contact) {
        Strike(contact, hitHard, BigShake);
        Vanish();
    });
    if (!beam) return;
    SpawnAt(hitHard.hitFx, beam->point);
    Vanish();
}

void GhostSkill::Vanish() {
    ForceEndSKill();
    Obj().Destroy();
}
