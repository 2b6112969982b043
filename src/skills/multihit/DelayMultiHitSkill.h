// Strikes whatever its box covers at each of a list of times, the last strike in a way of its own. It removes itself
// after its animation or its last strike, and at once when its owner is hit.
#pragma once

#include "skills/common/CombatSkill.h"

class DelayMultiHitSkill : public CombatSkill {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void StartSkill(Ref<BaseCharacter> owner_) override;
    void SetHitDataIndex(HitDataIndexName hitNormalIndex, HitDataIndexName hitHardIndex) override;

    // From now on it keeps its present offset from the target.
    void FollowHitTarget(Ref<Object> target);

    // Seconds from the start.
    std::vector<float> HitCheckTime;
    float PlaybackSpeed = 1;
    bool BigHitAtLast = true;
    // Holds over `BigHitAtLast`.
    bool HitStunAtLast = false;
    // The dash attack's hits, and smaller shakes.
    bool isHitSupperComboAtLast = false;
    // It destroys shots, and a beam stops it.
    bool HitOtherBlast = true;
    bool AutoDestroyIfEnemyDie = false;
    bool IsPlaySoundHitFinal = false;
    bool IsPlaySoundHitCombo = false;

private:
    struct Blow {
        const HitData& hit;
        ShakeData shake;
        SoundIndex sound;
    };

    void Step() override;
    float Lifetime() const;
    void CheckHit(size_t id);
    Blow BlowOf(size_t id) const;
    void Deal(const Blow& blow, const SkillContact& contact);

    std::vector<bool> mHitChecked;
    float mCurrentTime = 0;
    Ref<Collider> mHitCollider;
    Ref<Object> mFollowTarget;
    Vec2 mFollowOffset{};
};
