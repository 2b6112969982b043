/*
 * Registers one phase of a data-driven ultimate as named fields, from its animation down to its
 * teleports, passes and flights. Events are stored as parallel lists, where index i in one list
 * belongs to index i in its partners, and the checks hold those lists to equal lengths. The checks
 * don't look at the feature's on/off flag.
 */
#include "skills/ultimates/records/ControlStateUltimate.h"

#include "engine/assets/Fields.h"

void UltimateCheckRunThrough::Fields(FieldList& fields) {
    fields.Add("isRunThrough", isRunThrough);
    // backupPos is not registered, since it is noted when the run begins.
    fields.Add("runTurnTime", runTurnTime);
    fields.Add("targetDistance", targetDistance);
}

void UltimateCheckTeleportToEnemy::Fields(FieldList& fields) {
    fields.Add("isTeleportToEnemy", isTeleportToEnemy);
    fields.Add("timeToTeleport", timeToTeleport);
    fields.Add("targetTeleport", targetTeleport);
    // Two empty lists pass; three times with two targets do not.
    fields.Check(timeToTeleport.size() == targetTeleport.size(), "each teleport needs a time and a target");
}

void UltimateCheckFlyMove::Fields(FieldList& fields) {
    fields.Add("isFlyMove", isFlyMove);
    fields.Add("isPosEnemy", isPosEnemy);
    fields.Add("timeAction", timeAction);
    fields.Add("durations", durations);
    fields.Add("target", target);
    // Comparing three lists with target makes all four equal, so one index is valid in each of
    // them.
    fields.Check(
        isPosEnemy.size() == target.size() && timeAction.size() == target.size() && durations.size() == target.size(),
        "each flight needs isPosEnemy, timeAction, durations and a target");
}

void ControlStateUltimate::Fields(FieldList& fields) {
    fields.Add("CheckNameAnim", CheckNameAnim);
    fields.Check(!CheckNameAnim.nameAnim.empty(), "a phase needs an animation");
    fields.Add("CheckSpawnBullet", CheckSpawnBullet);
    fields.Add("CheckCombatEnemy", CheckCombatEnemy);
    fields.Add("CheckTeleportToEnemy", CheckTeleportToEnemy);
    fields.Add("CheckRunThrough", CheckRunThrough);
    fields.Add("CheckFlyMove", CheckFlyMove);
    fields.Add("isPullEnemy", isPullEnemy);
    fields.Add("isGhostingEnabled", isGhostingEnabled);
}
