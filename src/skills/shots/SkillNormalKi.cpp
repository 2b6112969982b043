/*
 * Moves a shot along its right axis and tests its box after each move, until Burst stops it. Burst
 * serves both endings, a fighter and another shot, and they differ in how long the object stays.
 * The flag mIsFlying separates flying from lingering.
 */
#include "skills/shots/SkillNormalKi.h"

#include "battle/fighter/BaseCharacter.h"
#include "engine/assets/Fields.h"

REGISTER_COMPONENT(SkillNormalKi);

namespace {

constexpr HitFXOptions BurstLook{.shake = {1, 0.25f}, .sound = SoundIndex::HIT_SKILL};
// Long enough for the other shot to notice the meeting too.
constexpr float ClashLingerSeconds = 0.1f;

}  // namespace

void SkillNormalKi::Fields(FieldList& fields) {
    fields.Add("moveSpeed", moveSpeed);
    fields.Add("collider2D", collider2D);
}

void SkillNormalKi::StartSkill(Ref<BaseCharacter> owner_) {
    CombatSkill::StartSkill(owner_);
    hitNormal = owner->RequireHitData(HitDataIndexName::NORMAL_MOVE);
    mIsFlying = true;
}

void SkillNormalKi::Step() {
    if (!mIsFlying) return;
    Obj().Translate(Obj().Right() * moveSpeed * Time::Delta());
    CheckHit();
}

void SkillNormalKi::CheckHit() {
    // The box is cast at the angle of the owner's body, not the shot's own.
    for (const SkillContact& contact : CastBox(*collider2D, owner->bodyTrans->Rotation())) {
        if (contact.kind == SkillContact::Kind::Blast) {
            Burst(contact.point, ClashLingerSeconds);
            // Meeting a shot ends the search, so a fighter later in the list is spared.
            return;
        }
        if (contact.fighter) {
            contact.fighter->OnGetHit(hitNormal, contact.point);
            Burst(contact.point, 0);
        }
    }
}

void SkillNormalKi::Burst(Vec2 point, float lingerSeconds) {
    SpawnPrefabsHitFX::SpawnHitFX(owner, hitNormal, point, BurstLook);
    // A lingering shot must neither move nor hit, and Step returns on this flag.
    mIsFlying = false;
    Obj().Destroy(lingerSeconds);
}
