#include "skills/multihit/StarDustSkill.h"

REGISTER_COMPONENT(StarDustSkill);

namespace {

// It has landed once its lower edge is this near the ground.
constexpr float LandingHeight = 5;
constexpr float SecondsOutOfView = 5;

}  // namespace

void StarDustSkill::Fields(FieldList& fields) {
    fields.Add("moveSpeed", moveSpeed);
    aim.Fields(fields);
    fields.Add("HitSkill", HitSkill);
    fields.Add("DestroyTime", DestroyTime);
    fields.Check(bool(HitSkill), "a star needs its HitSkill");
}

void StarDustSkill::StartSkill(Ref<BaseCharacter> owner_) {
    CombatSkill::StartSkill(owner_);
    TakeHits();
    mIsOneHit = true;
    mMoveDirection = aim.Toward(Opponent(), Obj().Position());
}

void StarDustSkill::ForceEndSKill() {
    mIsEndSkill = true;
    Tell(SkillMessage::End);
}

void StarDustSkill::Step() {
    mCurrentTime += Time::Delta();
    if (IsStarted && !mIsEndSkill) {
        Move();
        CheckHit();
    }
    if (mCurrentTime >= DestroyTime) Obj().Destroy();
}

void StarDustSkill::Move() {
    Obj().Translate(mMoveDirection * moveSpeed * Time::Delta());
    if (mHitCollider->WorldBounds().min.y <= LandingHeight)
        HitObject(Obj().Position(), {});
    else if (HasLeftView(*mHitCollider))
        Obj().Destroy(SecondsOutOfView);
}

void StarDustSkill::CheckHit() {
    for (const SkillContact& contact : CastBox(*mHitCollider)) {
        if (contact.kind == SkillContact::Kind::Blast) {
            contact.skill->GetDestroy();
        } else if (contact.kind == SkillContact::Kind::Beam) {
            Tell(SkillMessage::End);
            SpawnAt(hitHard.hitFx, contact.point);
            Obj().Destroy();
            return;
        } else if (std::exchange(mIsOneHit, false) && contact.fighter) {
            HitObject(contact.point, contact.fighter);
        }
    }
}

void StarDustSkill::HitObject(Vec2 pos, Ref<BaseCharacter> hitCharacter) {
    if (hitCharacter) Strike(*hitCharacter, hitNormal, pos, {});
    // It may land and touch a fighter in one frame, but it bursts once.
    if (std::exchange(mIsEndSkill, true)) return;
    Launch(SpawnAt(HitSkill, Obj().Position()));
    Obj().Destroy();
}
