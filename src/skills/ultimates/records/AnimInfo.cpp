/*
 * Registers the records of a listed ultimate as named fields, nested from the step down to its
 * strikes and shots; a step's own duration and isFinishAnim are left out because they are set
 * while the move runs.
 */
#include "skills/ultimates/records/AnimInfo.h"

#include "engine/assets/Fields.h"

void CombatValue::Fields(FieldList& fields) {
    // A moment, not a length: seconds into the step at which the strike falls due.
    fields.Add("duration", duration);
    fields.Add("hitIndexName", hitIndexName);
}

void ProjectileValue::Fields(FieldList& fields) {
    fields.Add("nameAnim", nameAnim);
    fields.Add("isLoop", isLoop);
    fields.Add("isCheckHit", isCheckHit);
    fields.Add("isSpawnInNPC", isSpawnInNPC);
    fields.Add("duration", duration);
    fields.Add("moveSpeed", moveSpeed);
    fields.Add("durationMove", durationMove);
    fields.Add("offset", offset);
    fields.Add("hitIndexName", hitIndexName);
    fields.Optional("parentSkill", parentSkill);
}

void AnimInfo::Fields(FieldList& fields) {
    fields.Add("nameAnim", nameAnim);
    // The condition is evaluated at this call, so it has to follow the Add of nameAnim.
    fields.Check(!nameAnim.empty(), "a step needs an animation");
    fields.Add("plusDuration", plusDuration);
    fields.Add("moveSpeed", moveSpeed);
    fields.Add("isLoop", isLoop);
    fields.Add("combatType", combatType);
    fields.Add("listCombatValue", listCombatValue);
    fields.Add("listProjectitleValue", listProjectitleValue);
}
