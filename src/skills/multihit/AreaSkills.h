// The skills that stay where they are put and hit everything within a circle.
#pragma once

#include "skills/common/CombatSkill.h"
#include "skills/common/MultiHit.h"

// A blast whose reach grows. It deals two normal hits and a final one, and ends the ultimate when it is full-grown.
class KillSelf : public CombatSkill {
public:
    void Fields(FieldList& fields) override;
    void Awake() override { mHitCollider = GetComponent<CircleCollider>(); }
    void StartSkill(Ref<BaseCharacter> owner_) override;

    // The reach grows from the collider's unscaled radius to this, in that many seconds.
    float targetRadius = 0;
    float targetTime = 1;

private:
    static constexpr int MaxNormalHits = 2;

    void Step() override;
    void CheckHit();

    Ref<CircleCollider> mHitCollider;
    MultiHit mHits{MaxNormalHits};
    // 1 when it is full-grown.
    float mColliderTime = 0;
    bool mIsEndSkill = false;
};

// An explosion that hits once, at a set time. It reaches as far from its middle as its collider is wide.
class ExplosionSkill : public CombatSkill {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void StartSkill(Ref<BaseCharacter> owner_) override;

    // Both in seconds from the start.
    float checkHitTime = 1;
    float DestroyTime = 5;
    // The speed of its effects.
    float PlayBackTime = 1;

private:
    void Step() override;
    void CheckHit();

    Ref<CircleCollider> mCollider;
    float mCurrentTime = 0;
    bool mIsCheckDue = true;
};
