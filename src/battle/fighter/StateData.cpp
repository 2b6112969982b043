/*
 * Ties the tuning values of each state to the keys they are stored under. The structs are
 * independent, except that the spawned things share one base set of keys. Keys repeat the members'
 * spelling exactly, uneven capitals and all, so a renamed member needs its old key or changed
 * data.
 */
#include "battle/fighter/StateData.h"

#include "engine/assets/Fields.h"

void TimedSpawn::Fields(FieldList& fields) {
    fields.Add("prefab", prefab);
    fields.Add("timeCreate", timeCreate);
    fields.Add("offset", offset);
    fields.Add("isAutoDestroy", isAutoDestroy);
}

// The base set must be added explicitly, since this method hides the inherited one. ParticleEffect
// declares none and uses the base's as it is.
void Projectile::Fields(FieldList& fields) {
    TimedSpawn::Fields(fields);
    fields.Add("startDelay", startDelay);
}

void AtkStateData::Fields(FieldList& fields) {
    fields.Add("spdMax", spdMax);
    fields.Add("atkSound", atkSound);
    fields.Add("friction", friction);
    fields.Add("moveTime", moveTime);
    fields.Add("endTime", endTime);
    fields.Add("changeTime", changeTime);
}

void NormalMoveData::Fields(FieldList& fields) {
    fields.Add("projectile", projectile);
    fields.Add("particleFx", particleFx);
    fields.Add("endTime", endTime);
    fields.Add("kiCost", kiCost);
    fields.Add("bulletReturnBack", bulletReturnBack);
}

void DashStateData::Fields(FieldList& fields) {
    fields.Add("endTime", endTime);
    fields.Add("speed", speed);
}

// The key tranformTime is spelled this way in the data too.
void ChargeEnergyData::Fields(FieldList& fields) {
    fields.Add("recoverySpd", recoverySpd);
    fields.Add("waitTime", waitTime);
    fields.Add("tranformTime", tranformTime);
}

// These two keys begin with a capital, unlike projectiles and endTime in UltimateMoveData.
void SuperMoveData::Fields(FieldList& fields) {
    fields.Add("Projectiles", Projectiles);
    fields.Add("EndTime", EndTime);
}

void TeleportStateData::Fields(FieldList& fields) {
    fields.Add("waitTime", waitTime);
    fields.Add("changeTime", changeTime);
    fields.Add("endTime", endTime);
    fields.Add("kiCost", kiCost);
}

// Here projectile and particleFx are lists, although NormalMoveData uses the same keys for single
// entries.
void CounterStateData::Fields(FieldList& fields) {
    fields.Add("endTime", endTime);
    fields.Add("counterTime", counterTime);
    fields.Add("projectile", projectile);
    fields.Add("particleFx", particleFx);
}

// The first two keys are capitalised and the rest are not. prepareFx and auraFx have the same form
// but different lifetimes, so effects cannot be moved between them freely.
void UltimateMoveData::Fields(FieldList& fields) {
    fields.Add("SkillType", SkillType);
    fields.Add("SkillAnimation", SkillAnimation);
    fields.Add("projectiles", projectiles);
    fields.Add("prepareFx", prepareFx);
    fields.Add("auraFx", auraFx);
    fields.Add("endTime", endTime);
    fields.Add("chargeEnergyTime", chargeEnergyTime);
    fields.Add("pushSpeed", pushSpeed);
    fields.Add("kiCost", kiCost);
}
