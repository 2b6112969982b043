/*
 * Flies a star in a straight line at the place where the opponent stood at the start, and trades
 * it for HitSkill when it lands or touches a fighter. Step moves first and then looks for
 * contacts, and both paths meet in HitObject, where isEndSkill keeps the change to a single one. A
 * beam ends the star without launching HitSkill. Whatever happens in flight, DestroyTime bounds
 * its life.
 */
#include "skills/multihit/StarDustSkill.h"

REGISTER_COMPONENT(StarDustSkill);

namespace {

// It has landed once its lower edge is this near the ground.
constexpr float LandingHeight = 5;
constexpr float SecondsOutOfView = 5;

}  // namespace

void StarDustSkill::Fields(FieldList& fields) {
    ThrownSkill::Fields(fields);
    aim.Fields(fields);
    fields.Add("HitSkill", HitSkill);
    fields.Add("DestroyTime", DestroyTime);
    // HitObject spawns this without testing it, so a template that lacks it is reported here.
    fields.Check(bool(HitSkill), "a star needs its HitSkill");
}

void StarDustSkill::StartSkill(Ref<BaseCharacter> owner_) {
    ThrownSkill::StartSkill(owner_);
    mIsOneHit = true;
    mMoveDirection = aim.Toward(Opponent(), Obj().Position());
}

void StarDustSkill::Step() {
    // The clock runs outside the test below, so the lifetime also counts frames in which the star
    // does not fly.
    mCurrentTime += Time::Delta();
    if (IsStarted && !isEndSkill) {
        Move();
        CheckHit();
    }
    if (mCurrentTime >= DestroyTime) Obj().Destroy();
}

void StarDustSkill::Move() {
    Obj().Translate(mMoveDirection * moveSpeed * Time::Delta());
    // The box's lower edge decides, not the star's centre: with the edge at 4 it has landed, at 6
    // it flies on.
    if (hitCollider->WorldBounds().min.y <= LandingHeight)
        HitObject(Obj().Position(), {});
    else if (HasLeftView(*hitCollider))
        Obj().Destroy(SecondsOutOfView);
}

void StarDustSkill::CheckHit() {
    for (const SkillContact& contact : CastBox(*hitCollider)) {
        if (contact.kind == SkillContact::Kind::Blast) {
            // A shot is removed and the star flies on with its hit unspent.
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
    if (std::exchange(isEndSkill, true)) return;
    Launch(SpawnAt(HitSkill, Obj().Position()));
    Obj().Destroy();
}
