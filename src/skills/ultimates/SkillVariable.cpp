/*
 * Supplies the steps from which an ultimate is built: phases, timed strikes and bullets, a ghost
 * trail and the dealing of blows. Settings come from the CheckStateManager record, while progress
 * lives in the cache indices, the CheckTimeDelta timers and the flags of State(). HitCombatEnemy
 * raises those flags, ArmedBlow reads them as a kind of blow, and HitOf and LookOf give that kind
 * its hit and its look. TakeHitsAndSounds has to run before a blow is dealt, and skeletonAnim has
 * to be set before durations or the ghost are used.
 */
#include "skills/ultimates/SkillVariable.h"

#include "battle/camera/BattleCamera.h"
#include "battle/fighter/BaseCharacter.h"
#include "battle/skill/UltimateCheckOwnerEvent.h"
#include "engine/base/Random.h"

void SkillVariable::Fields(FieldList& fields) { fields.Add("CheckStateManager", CheckStateManager); }

void SkillVariable::IsNextPhase(int index, float& timer, StepFlags& flags) {
    // Exactly one flag is left on: index 2 of four gives off, off, on, off. An index outside the
    // array turns them all off.
    for (int stage = 0; stage < int(flags.size()); ++stage) flags[stage] = stage == index;
    timer = 0;
}

// The vector serves as a pair here, x the lower bound and y the upper.
float SkillVariable::DrawBetween(Vec2 minMax) { return Random::Range(minMax.x, minMax.y); }

Vec2 SkillVariable::DrawBetween(Vec2 min, Vec2 max) {
    return {Random::Range(min.x, max.x), Random::Range(min.y, max.y)};
}

UltimateCheckOwnerEvent& SkillVariable::Hub() const { return *owner->CheckOwnerEvent; }

float SkillVariable::OwnerFacing() const { return glm::sign(owner->bodyTrans->LocalScale().x); }

bool SkillVariable::IsOutOfView(float x, float margin) {
    const BattleCamera& camera = BattleCamera::I();
    const float fromMiddle = x - camera.Obj().Position().x;
    // The camera's edges count from its middle: with edges at -500 and 500 and a margin of 50, an
    // x 540 from the middle is still in view and 560 is not.
    return fromMiddle > camera.GetRight() + margin || fromMiddle < camera.GetLeft() - margin;
}

void SkillVariable::SetOriginalVariable() {
    // Flags and indices go back to the start here, but no timers.
    isSpawnBullet = isCombatEnemy = currentFinalHit = isSpawnHitFxInEnemy = false;
    cacheAnimPhaseIndex = cacheBulletIndex = cacheCombatIndex = cacheTeleportIndex = cacheFlyIndex = 0;
}

void SkillVariable::SetOriginalVariableTimeDelta() {
    CheckTimeDelta.timeDeltaToAnimOnComplete = CheckTimeDelta.timeDeltaToReloadStateId = 0;
}

void SkillVariable::TakeOwnSkeleton() { skeletonAnim = Obj().GetComponentInChildren<SkeletonAnimation>(); }

void SkillVariable::GetDurationOfAnim(UltimateCheckNameAnim& animation) const {
    animation.durationOfAnim = skeletonAnim->GetDuration(animation.nameAnim);
}

void SkillVariable::GetAllDurationOfAnim(std::vector<UltimateCheckNameAnim>& animations) const {
    for (UltimateCheckNameAnim& animation : animations) GetDurationOfAnim(animation);
}

void SkillVariable::SetUpGhost(bool isOn) {
    const UltimateCheckSkeletonGhost& ghost = CheckStateManager->CheckSkeletonGhost;
    // With the ghost disabled skeletonGhost is not fetched, which is why StopGhost tests it.
    if (!ghost.isEnableSkeleGhost) return;
    skeletonGhost = skeletonAnim->GetComponent<SkeletonGhost>();
    skeletonGhost->ghostingEnabled = isOn;
    skeletonGhost->spawnInterval = ghost.spawnInterval;
    skeletonGhost->fadeSpeed = float(ghost.fadeSpeed);
    skeletonGhost->color = ghost.skeleGhostColor;
    skeletonGhost->maximumGhosts = ghost.maximumGhosts;
}

void SkillVariable::StopGhost() const {
    if (skeletonGhost) skeletonGhost->ghostingEnabled = false;
}

void SkillVariable::TakeHitsAndSounds(const UltimateCheckSoundAndHitData& source) {
    TakeHits(source.hitDataNormal, source.hitDataHard);
    // The stun hit is fetched by itself, as TakeHits is given only the normal and the hard one.
    hitStun = owner->RequireHitData(source.hitDataStun);
    hitSoundNormal = source.hitSoundNormal;
    hitSoundHard = source.hitSoundHard;
}

SkillVariable::Blow SkillVariable::ArmedBlow() const {
    // The last strike can carry both flags, and final wins over stun.
    if (State().isFinalHit) return Blow::Final;
    return State().isStunHit ? Blow::Stun : Blow::Normal;
}

const HitData& SkillVariable::HitOf(Blow blow) const {
    if (blow == Blow::Final) return hitHard;
    return blow == Blow::Stun ? hitStun : hitNormal;
}

HitFXOptions SkillVariable::LookOf(Blow blow) const {
    const UltimateCheckSoundAndHitData& data = CheckStateManager->CheckSoundAndHitData;
    if (blow == Blow::Final) return {{data.hardAmplitude, data.hardDuration}, hitSoundHard, isSpawnHitFxInEnemy};
    // A stun blow has its own hit data but shares the normal blow's shake and sound.
    return {{data.normalAmplitude, data.normalDuration}, hitSoundNormal, isSpawnHitFxInEnemy};
}

void SkillVariable::Deal(const SkillContact& contact, const HitData& hit, const HitFXOptions& look) const {
    // The contact must have a fighter, so callers have to filter out shots and beams first.
    contact.fighter->OnGetHit(hit, contact.point);
    SpawnPrefabsHitFX::SpawnHitFX(owner, hit, contact.point, look);
}

void SkillVariable::Grind(const SkillContact& contact) const {
    UltimateCheckMultiHit& multiHit = CheckStateManager->CheckMultiHit;
    // With a timeToHit of 0.2 and a last hit at 10.0, contact at 10.1 does nothing and contact at
    // 10.3 strikes. The time is kept in the record, so skills that use the same record share the
    // interval.
    if (Time::PreciseNow() - multiHit.lastHitTime <= multiHit.timeToHit) return;
    multiHit.lastHitTime = Time::PreciseNow();
    Deal(contact, Blow::Normal);
}

void SkillVariable::HitCombatEnemy(const UltimateCheckCombatEnemy& strikes, int& index) {
    const int count = int(strikes.timeToCombatEnemy.size());
    if (count == 0) return;
    // At most one strike is armed in a call.
    if (index < count && Tick(CheckTimeDelta.timeDeltaToHitCombatEnemy, strikes.timeToCombatEnemy[index])) {
        // With three strikes and IndexToStunHit 1, strike 0 is normal, strike 1 stuns, and strike
        // 2 is marked both stun and final.
        State().isStunHit = index >= strikes.IndexToStunHit;
        // The index moves on inside this comparison, so it must stay after the stun test, which
        // needs the old value.
        State().isFinalHit = ++index == count;
        State().isCheckHit = true;
    }
    if (index < count) return;
    // After the last strike the switch, the timer and the caller's index are reset, so the same
    // list can run again from its first strike.
    isCombatEnemy = false;
    CheckTimeDelta.timeDeltaToHitCombatEnemy = 0;
    index = 0;
}

const UltimateSkillBulletMoveState* SkillVariable::NextBullet(const UltimateCheckSpawnBullet& bullets) {
    const int count = int(bullets.bullet.size());
    if (count == 0) return nullptr;
    // Stays null when no bullet is due in this call. Otherwise it points into the caller's list
    // and holds only as long as that list is unchanged.
    const UltimateSkillBulletMoveState* due = nullptr;
    if (cacheBulletIndex < count &&
        Tick(CheckTimeDelta.timeDeltaToSpawnBullet, bullets.bullet[cacheBulletIndex].projectile.timeCreate))
        due = &bullets.bullet[cacheBulletIndex++];
    // The call that releases the last bullet also resets the sequence, and still returns that
    // bullet.
    if (cacheBulletIndex >= count) {
        isSpawnBullet = false;
        CheckTimeDelta.timeDeltaToSpawnBullet = 0;
        cacheBulletIndex = 0;
    }
    return due;
}

void SkillVariable::Fire(const UltimateSkillBulletMoveState& entry, const ProjectileOptions& options) const {
    // Were the new object to take neither slot, an earlier bullet would get its configuration.
    Hub().eventCheckTheStateBullet = {};
    Hub().eventBulletCheckHitEnemy = {};
    SpawnPrefabsHitFX::SpawnProjectilesFX(owner, entry.projectile, Obj(), options);
    // Raised after the spawn, so that the new object can have taken its slot by then and receives
    // its own settings.
    Hub().eventCheckTheStateBullet.Raise(entry.CheckStateManager.record);
}
