/*
 * Registers the whole configuration of an ultimate or bullet and gives it value semantics. The
 * structure is recursive: a configuration holds bullets, and each bullet holds a
 * SharedConfiguration with a full configuration of its own, so both Fields and copying walk down
 * the tree until they reach configurations without bullets. ConvertFrames relies on the list
 * lengths that UltimateCheckSpawnBullet::Fields checks.
 */
#include "skills/ultimates/records/UltimateCheckStateManager.h"

#include "engine/assets/Fields.h"

void UltimateSkillBulletMoveState::Fields(FieldList& fields) {
    fields.Add("projectile", projectile);
    // Tested after projectile is registered, because the prefab is part of it.
    fields.Check(bool(projectile.prefab), "a bullet needs a prefab");
    fields.Add("CheckStateManager", CheckStateManager);
}

void UltimateCheckSpawnBullet::Fields(FieldList& fields) {
    fields.Add("isSpawnBullet", isSpawnBullet);
    fields.Add("bullet", bullet);
    fields.Add("frameToSpawnBullet", frameToSpawnBullet);
    // ConvertFrames indexes both lists with one counter, so a shorter frame list would be read
    // past its end.
    fields.Check(bullet.size() == frameToSpawnBullet.size(), "each bullet needs one entry in frameToSpawnBullet");
}

void UltimateCheckSpawnProjectileInEnemy::Fields(FieldList& fields) {
    fields.Add("isSpawnProjectileInEnemy", isSpawnProjectileInEnemy);
    fields.Add("isRandomSpawnProjectileInEnemy", isRandomSpawnProjectileInEnemy);
    fields.Add("randomSpawnInEnemyPointMin", randomSpawnInEnemyPointMin);
    fields.Add("randomSpawnInEnemyPointMax", randomSpawnInEnemyPointMax);
}

void UltimateCheckKameha::Fields(FieldList& fields) {
    fields.Add("isKameha", isKameha);
    fields.Add("durationToKameha", durationToKameha);
}

void UltimateCheckSkeletonGhost::Fields(FieldList& fields) {
    fields.Add("isEnableSkeleGhost", isEnableSkeleGhost);
    fields.Add("isIndexPhase", isIndexPhase);
    // In seconds, unlike frameToSpawnBullet; the default is one frame of 1/30 s.
    fields.Add("spawnInterval", spawnInterval);
    fields.Add("maximumGhosts", maximumGhosts);
    fields.Add("fadeSpeed", fadeSpeed);
    fields.Add("skeleGhostColor", skeleGhostColor);
}

void UltimateCheckBasicState::Fields(FieldList& fields) {
    fields.Add("isFirstPrepare", isFirstPrepare);
    fields.Add("isFirstFire", isFirstFire);
    fields.Add("isDash", isDash);
    fields.Add("isPullEnemy", isPullEnemy);
    fields.Add("isTeleport", isTeleport);
    fields.Add("isBulletCheckHitEnemyControl", isBulletCheckHitEnemyControl);
    fields.Add("isBulletCheckHit", isBulletCheckHit);
    fields.Add("isHideMove", isHideMove);
    fields.Add("isNormalSkill", isNormalSkill);
    fields.Add("isCombo4", isCombo4);
    // This flag and the next two also change during the move, so the data gives only their
    // starting values. The members declared after isStartRun are pure running state and are not
    // registered.
    fields.Add("isCheckHit", isCheckHit);
    fields.Add("isFinalHit", isFinalHit);
    fields.Add("isStunHit", isStunHit);
    fields.Add("isDepawnOnComplete", isDepawnOnComplete);
    fields.Add("isMoveThrough", isMoveThrough);
    fields.Add("isBulletOfCombat", isBulletOfCombat);
    fields.Add("isHoleToSpawnBullet", isHoleToSpawnBullet);
    fields.Add("isMultiAnim", isMultiAnim);
    fields.Add("isSpawnHitFxInEnemy", isSpawnHitFxInEnemy);
    fields.Add("isStartRun", isStartRun);
}

void UltimateCheckStateManager::Fields(FieldList& fields) {
    fields.Add("CheckNameAnims", CheckNameAnims);
    fields.Add("CheckCollider", CheckCollider);
    fields.Add("CheckBasicState", CheckBasicState);
    // Needs both CheckNameAnims and CheckBasicState registered above it. Without isMultiAnim an
    // empty list is accepted.
    fields.Check(!CheckBasicState.isMultiAnim || !CheckNameAnims.empty(), "isMultiAnim needs CheckNameAnims");
    fields.Add("CheckKameha", CheckKameha);
    fields.Add("CheckMove", CheckMove);
    fields.Add("CheckMovePosAmplitude_Y", CheckMovePosAmplitude_Y);
    fields.Add("CheckMoveModeBird", CheckMoveModeBird);
    fields.Add("CheckMoveDirection", CheckMoveDirection);
    fields.Add("CheckMoveRandomDirection", CheckMoveRandomDirection);
    fields.Add("CheckMoveBezier", CheckMoveBezier);
    fields.Add("CheckMoveBezierReturnBack", CheckMoveBezierReturnBack);
    fields.Add("CheckMoveBezierForce", CheckMoveBezierForce);
    fields.Add("CheckScale", CheckScale);
    fields.Add("CheckMultiHit", CheckMultiHit);
    fields.Add("CheckSpawnProjectileInEnemy", CheckSpawnProjectileInEnemy);
    fields.Add("CheckBulletExplosionOnGround", CheckBulletExplosionOnGround);
    fields.Add("CheckDelayHit", CheckDelayHit);
    fields.Add("CheckRotateAngle", CheckRotateAngle);
    fields.Add("CheckCombatEnemy", CheckCombatEnemy);
    fields.Add("CheckSpawnBullet", CheckSpawnBullet);
    fields.Add("checkSpamEffect", checkSpamEffect);
    fields.Add("CheckSkeletonGhost", CheckSkeletonGhost);
    fields.Add("CheckSoundAndHitData", CheckSoundAndHitData);
}

// Writes the release time into each bullet's projectile, replacing what timeCreate held: frame 12
// becomes 0.4 seconds. It covers this list only; bullets inside a bullet's own configuration need
// their own call.
void UltimateCheckSpawnBullet::ConvertFrames() {
    for (size_t i = 0; i < bullet.size(); ++i) bullet[i].projectile.timeCreate = FramesToSeconds(frameToSpawnBullet[i]);
}

// Starts with a record, so operator-> and Fields work on a new object. The recursion ends here
// because a new configuration has an empty bullet list. The definition stays out of the class
// because the header has only declared UltimateCheckStateManager at that point, and make_shared
// needs the full type.
SharedConfiguration::SharedConfiguration() : record(std::make_shared<UltimateCheckStateManager>()) {}

SharedConfiguration::SharedConfiguration(const SharedConfiguration& other) { *this = other; }

// Copies the record, not the pointer, and with it the configurations of nested bullets. To share
// one instead, copy the record member itself. The new record is built before the old one is
// released, so self-assignment works; other.record must not be null. Declaring the copy operations
// leaves the class without moves, so a moved object is copied too.
SharedConfiguration& SharedConfiguration::operator=(const SharedConfiguration& other) {
    record = std::make_shared<UltimateCheckStateManager>(*other.record);
    return *this;
}

// Fills the record in place, so whoever holds the same pointer sees the values.
void SharedConfiguration::Fields(FieldList& fields) { record->Fields(fields); }
