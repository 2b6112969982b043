// The base of a data-driven ultimate's controller, bullets and effects: their configuration, their timers, and the
// steps that a controller and a bullet have in common.
#pragma once

#include "engine/skeleton/SkeletonGhost.h"
#include "skills/common/CombatSkill.h"
#include "skills/ultimates/records/UltimateCheckStateManager.h"

class UltimateCheckOwnerEvent;

// In seconds. Each step adds the frame's time to its timer before it tests it.
struct UltimateCheckTimeDelta {
    float timeDeltaToAnimOnComplete = 0;
    float timeDeltaToSpawnBullet = 0;
    // Timed strikes, and a bullet's multi-hit.
    float timeDeltaToHitCombatEnemy = 0;
    // The controller's multi-hit, and a bullet's delayed hit.
    float timeDeltaToHitCombatMultiEnemy = 0;
    float timeDeltaToTeleportEnemy = 0;
    // Time spent moving.
    float timeDeltaToReloadStateId = 0;
    // The controller's flights, and a beam's life.
    float timeDeltaToFlyMove = 0;
};

class SkillVariable : public CombatSkill {
public:
    void Fields(FieldList& fields) override;

    // Makes `index` the current stage and restarts its timer. Past the last stage none is current.
    static void IsNextPhase(int index, float& timer, StepFlags& flags);
    static void ResetAllIsNextPhase(StepFlags& flags) { flags = {true, false, false}; }

    SharedConfiguration CheckStateManager;

protected:
    enum class Blow { Normal, Stun, Final };

    // The stage between the first contact and the last hit.
    static constexpr int TouchedStage = 1;
    // Nothing that moves is given up for lost sooner.
    static constexpr float LeaveSeconds = 1;

    // Adds the frame's time to the timer and answers whether it has come to `seconds`.
    static bool Tick(float& timer, float seconds) { return (timer += Time::Delta()) >= seconds; }
    static float DrawBetween(Vec2 minMax);
    static Vec2 DrawBetween(Vec2 min, Vec2 max);

    UltimateCheckBasicState& State() const { return CheckStateManager->CheckBasicState; }
    UltimateCheckMove& Movement() const { return CheckStateManager->CheckMove; }
    UltimateCheckOwnerEvent& Hub() const;
    // 1 while the owner is turned to the right, else -1.
    float OwnerFacing() const;
    // Whether `x` lies more than `margin` outside the view. A negative margin reaches into it.
    static bool IsOutOfView(float x, float margin);
    // True once: the object then takes its slots on the hub.
    bool IsFirstStart() const { return std::exchange(State().isStartRun, false); }

    // Switches every step off and goes back to the first entry of every list. An override calls this too.
    virtual void SetOriginalVariable();
    // The other timers are reset by their own steps.
    void SetOriginalVariableTimeDelta();

    // Takes the skeleton on this object or below it, if there is one.
    void TakeOwnSkeleton();
    void GetDurationOfAnim(UltimateCheckNameAnim& animation) const;
    void GetAllDurationOfAnim(std::vector<UltimateCheckNameAnim>& animations) const;
    void SetUpGhost(bool isOn);
    void StopGhost() const;

    void TakeHitsAndSounds(const UltimateCheckSoundAndHitData& source);
    // What a single hit is at this moment.
    Blow ArmedBlow() const;
    const HitData& HitOf(Blow blow) const;
    HitFXOptions LookOf(Blow blow) const;
    void Deal(const SkillContact& contact, const HitData& hit, const HitFXOptions& look) const;
    void Deal(const SkillContact& contact, Blow blow) const { Deal(contact, HitOf(blow), LookOf(blow)); }
    // One of a multi-hit's normal hits, unless the last was too recent.
    void Grind(const SkillContact& contact) const;
    // Arms the hit check for each strike as it falls due. `index` is the next strike.
    void HitCombatEnemy(const UltimateCheckCombatEnemy& strikes, int& index);

    // The entry that falls due in this frame, if any.
    const UltimateSkillBulletMoveState* NextBullet(const UltimateCheckSpawnBullet& bullets);
    // Spawns it from this object and hands it its configuration.
    void Fire(const UltimateSkillBulletMoveState& entry, const ProjectileOptions& options) const;

    UltimateCheckTimeDelta CheckTimeDelta;
    bool isSpawnBullet = false;
    bool isCombatEnemy = false;
    bool currentFinalHit = false;
    bool isSpawnHitFxInEnemy = false;
    // The controller's phase, or a bullet's animation.
    int cacheAnimPhaseIndex = 0;
    int cacheBulletIndex = 0;
    // The controller's next strike, and the stage of a multi-hit.
    int cacheCombatIndex = 0;
    // The controller's next teleport, or a bullet's next strike.
    int cacheTeleportIndex = 0;
    // The controller's next flight, or the stage of a bullet's delayed hit.
    int cacheFlyIndex = 0;

    // The owner's for the controller; otherwise the object's own.
    Ref<SkeletonAnimation> skeletonAnim;
    Ref<SkeletonGhost> skeletonGhost;
    Ref<Collider> collider2D;
    HitData hitStun;
    SoundIndex hitSoundNormal = SoundIndex::HIT_SKILL;
    SoundIndex hitSoundHard = SoundIndex::HIT_SKILL_FINAL;
};
