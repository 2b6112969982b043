/*
 * Deals one armed hit and ends the move if it kills.
 */
#include "skills/ultimates/listed/ListedSkill.h"

#include "battle/fighter/BaseCharacter.h"
#include "engine/assets/Fields.h"

void ListedSkill::Fields(FieldList& fields) { fields.Add("collider2D", collider2D); }

bool ListedSkill::CheckHit() {
    for (const SkillContact& contact : CastBox(*collider2D, owner->bodyTrans->Rotation())) {
        if (!contact.fighter) continue;
        Strike(contact, currentHitData, {}, currentHitData.hitSound);
        if (contact.fighter->isDead()) ReloadStateIde();
        // The loop goes on, so other fighters in the same cast are struck too. Call this only
        // while isCheckHit is on; otherwise it answers true without a hit.
        isCheckHit = false;
    }
    return !isCheckHit;
}

void ListedSkill::ReloadStateIde() {
    if (!IsOwnerInUltimate()) return;
    Tell(SkillMessage::End);
    if (parentSkill) parentSkill->Destroy();
    Obj().Destroy();
}
