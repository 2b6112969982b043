/*
 * Registers the settings for when and how an ultimate or its bullets hit, and for the sound, shake
 * and effects that go with it. Strikes are written as frame numbers and compared as seconds, so
 * ConvertFrames has to run after the fields are filled and before the times are read. State kept
 * during the move, such as lastHitTime, is not registered.
 */
#include "skills/ultimates/records/HitRecords.h"

#include "engine/assets/Fields.h"

void UltimateCheckCollider::Fields(FieldList& fields) {
    fields.Add("offsetCollider", offsetCollider);
    // Both shapes are registered whichever way this flag is set: sizeCollider is for the box and
    // radius for the circle.
    fields.Add("isCircleCollider", isCircleCollider);
    fields.Add("sizeCollider", sizeCollider);
    fields.Add("radius", radius);
}

void UltimateCheckSoundAndHitData::Fields(FieldList& fields) {
    fields.Add("hitDataNormal", hitDataNormal);
    fields.Add("hitDataHard", hitDataHard);
    fields.Add("hitDataStun", hitDataStun);
    fields.Add("startSound", startSound);
    fields.Add("hitSoundNormal", hitSoundNormal);
    fields.Add("hitSoundHard", hitSoundHard);
    fields.Add("normalAmplitude", normalAmplitude);
    fields.Add("hardAmplitude", hardAmplitude);
    fields.Add("normalDuration", normalDuration);
    fields.Add("hardDuration", hardDuration);
}

void UltimateCheckMultiHit::Fields(FieldList& fields) {
    fields.Add("isMultiHit", isMultiHit);
    fields.Add("timeToHit", timeToHit);
    fields.Add("durationToHit", durationToHit);
    fields.Add("percentMoveSlow", percentMoveSlow);
}

void UltimateCheckDelayHit::Fields(FieldList& fields) {
    fields.Add("isDelayHit", isDelayHit);
    fields.Add("durationDelayHit", durationDelayHit);
}

void UltimateCheckBulletExplosionOnGround::Fields(FieldList& fields) {
    fields.Add("isBulletExplosionOnGround", isBulletExplosionOnGround);
    fields.Add("isLoop", isLoop);
    fields.Add("nameAnimExplosion", nameAnimExplosion);
    fields.Add("explosionColliderOffset", explosionColliderOffset);
    fields.Add("explosionColliderSize", explosionColliderSize);
    // The name is required only when the explosion is switched on; a record with it off may leave
    // the name empty.
    fields.Check(!isBulletExplosionOnGround || !nameAnimExplosion.empty(), "an explosion needs its animation");
}

void UltimateCheckCombatEnemy::Fields(FieldList& fields) {
    fields.Add("isCombatEnemy", isCombatEnemy);
    fields.Add("isSpawnHitFxInEnemy", isSpawnHitFxInEnemy);
    // An index into frameToCombatEnemy, counted from 0: with four strikes, 2 makes the third and
    // fourth stun. It is not checked against the length of the list.
    fields.Add("IndexToStunHit", IndexToStunHit);
    fields.Add("frameToCombatEnemy", frameToCombatEnemy);
    fields.Add("CheckSoundAndHitData", CheckSoundAndHitData);
}

void UltimateCheckSpamEffect::Fields(FieldList& fields) {
    fields.Add("isSpawnFX", isSpawnFX);
    fields.Add("PrefabEffect", PrefabEffect);
    fields.Add("nameAnim", nameAnim);
    fields.Add("isLoop", isLoop);
    fields.Add("LengthToSpawn", LengthToSpawn);
    fields.Add("scaleEndIn", scaleEndIn);
    fields.Add("scaleDurationIn", scaleDurationIn);
    fields.Add("scaleEndOut", scaleEndOut);
    fields.Add("scaleDurationOut", scaleDurationOut);
    fields.Add("durationToDesSpawn", durationToDesSpawn);
    fields.Add("randomMin", randomMin);
    fields.Add("randomMax", randomMax);
}

// Builds timeToCombatEnemy in the order of the frames, so an index means the same strike in both
// lists. Clearing first lets it run again without doubling the strikes. Frames 15 and 45 become
// 0.5 and 1.5 seconds.
void UltimateCheckCombatEnemy::ConvertFrames() {
    timeToCombatEnemy.clear();
    for (const int frame : frameToCombatEnemy) timeToCombatEnemy.push_back(FramesToSeconds(frame));
}
