/*
 * Flies two kinds of shot through one Step, which calls the virtual CheckHit before it moves. The
 * normal shot casts a ray over the coming step and deals with the first contact alone. The
 * ultimate's shot ignores that step and goes through what its box covers where it is.
 */
#include "skills/shots/KiBlast.h"

#include "battle/camera/BattleCamera.h"
#include "battle/fighter/BaseCharacter.h"
#include "engine/assets/Fields.h"

REGISTER_COMPONENT(KiBlast);
REGISTER_COMPONENT(UltimateKiBlast);

void KiBlast::Fields(FieldList& fields) {
    fields.Add("moveSpeed", moveSpeed);
    fields.Add("lifeTime", lifeTime);
}

void KiBlast::StartSkill(Ref<BaseCharacter> owner_) {
    CombatSkill::StartSkill(owner_);
    // The hit is the owner's normal move, which UltimateKiBlast replaces after this start.
    hitNormal = owner->RequireHitData(HitDataIndexName::NORMAL_MOVE);
    Obj().Destroy(lifeTime);
}

void KiBlast::Step() {
    const Vec2 move = Obj().Right() * moveSpeed * Time::Delta();
    CheckHit(move);
    Obj().Translate(move);
}

void KiBlast::CheckHit(Vec2 move) {
    // The ray is as long as the step: at 500 units a second and a frame of 0.02 seconds it reaches
    // 10 units, so a thin target between two positions is not skipped.
    const SkillContacts contacts = CastRay(Obj().Position(), Obj().Right(), Length(move));
    if (contacts.empty()) return;

    const SkillContact& first = contacts.front();
    if (first.kind == SkillContact::Kind::Blast) first.skill->GetDestroy();
    if (first.fighter) first.fighter->OnGetHit(hitNormal, Obj().Position());
    SpawnAt(hitNormal.hitFx, first.point);
    PlaySound(SoundIndex::HIT_NORMAL_SKILL);
    Obj().Destroy();
}

void UltimateKiBlast::Fields(FieldList& fields) {
    KiBlast::Fields(fields);
    fields.Add("amplitudeNormalHit", normalShake.amplitude);
    fields.Add("amplitudeBigHit", bigShake.amplitude);
    fields.Add("durationNormalHit", normalShake.duration);
    fields.Add("durationBigHit", bigShake.duration);
    fields.Add("useHitHard", useHitHard);
    fields.Add("isKiBlast", isKiBlast);
}

void UltimateKiBlast::StartSkill(Ref<BaseCharacter> owner_) {
    KiBlast::StartSkill(owner_);
    // This has to follow the base start, which would otherwise put the normal move's data back
    // into hitNormal.
    TakeHits();
}

void UltimateKiBlast::CheckHit(Vec2) {
    const HitData& hit = useHitHard ? hitHard : hitNormal;
    const ShakeData shake = useHitHard ? bigShake : normalShake;
    for (const SkillContact& contact : CastBox(*GetComponent<Collider>())) {
        // Whatever the contact is, the shot is spent. The loop still goes on, so other fighters
        // under the box are hit too.
        Obj().Destroy();
        if (isKiBlast && contact.kind == SkillContact::Kind::Blast) {
            contact.skill->GetDestroy();
            // A cancelled shot ends the loop: contacts later in the list get no hit, and no effect
            // is spawned for this one.
            return;
        }
        if (contact.fighter) {
            contact.fighter->OnGetHit(hit, Obj().Position());
            BattleCamera::I().Shake(shake.amplitude, shake.duration);
        }
        SpawnAt(hit.hitFx, contact.point);
    }
}
