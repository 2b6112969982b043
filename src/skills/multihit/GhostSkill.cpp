/*
 * A straight shot good for one encounter: StartSkill fixes the line, Step moves along it and casts
 * the box, and leaving the view, striking a fighter or meeting a beam all lead to Vanish.
 */
#include "skills/multihit/GhostSkill.h"

REGISTER_COMPONENT(GhostSkill);

void GhostSkill::Fields(FieldList& fields) {
    ThrownSkill::Fields(fields);
    // Only the offset is loaded, so `DirectionOPP` stays true and the line may slope.
    fields.Add("targetOffset", mAim.targetOffset);
}

void GhostSkill::StartSkill(Ref<BaseCharacter> owner_) {
    ThrownSkill::StartSkill(owner_);
    mMoveDirection = mAim.Toward(Opponent(), Obj().Position());
}

void GhostSkill::Step() {
    if (!IsStarted) return;
    Move();
    // Move may just have ended the skill at the edge of the view.
    if (!isEndSkill) CheckHit();
}

void GhostSkill::Move() {
    Obj().Translate(mMoveDirection * moveSpeed * Time::Delta());
    if (HasLeftView(*hitCollider)) Vanish();
}

void GhostSkill::CheckHit() {
    const std::optional<SkillContact> beam = Walk(CastBox(*hitCollider), [this](const SkillContact& contact) {
        Strike(contact, hitHard, BigShake);
        Vanish();
    });
    if (!beam) return;
    // A beam takes no hit; the effect only marks where the two met.
    SpawnAt(hitHard.hitFx, beam->point);
    Vanish();
}

void GhostSkill::Vanish() {
    ForceEndSKill();
    Obj().Destroy();
}
