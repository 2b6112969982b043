/*
 * Arms the hits at the start and, on a forced end, raises the flag that stops StarDustSkill's
 * flight and hits.
 */
#include "skills/multihit/ThrownSkill.h"

#include "battle/fighter/BaseCharacter.h"
#include "engine/assets/Fields.h"

void ThrownSkill::Fields(FieldList& fields) { fields.Add("moveSpeed", moveSpeed); }

void ThrownSkill::StartSkill(Ref<BaseCharacter> owner_) {
    CombatSkill::StartSkill(owner_);
    TakeHits();
}

void ThrownSkill::ForceEndSKill() {
    isEndSkill = true;
    Tell(SkillMessage::End);
}
