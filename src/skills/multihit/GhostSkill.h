// A ball aimed at the opponent that hits once and is gone. A beam puts it out; a blow to its owner does not.
#pragma once

#include "skills/common/CombatSkill.h"
#include "skills/multihit/Aim.h"

class GhostSkill : public CombatSkill {
public:
    void Fields(FieldList& fields) override;
    void Awake() override { mHitCollider = GetComponent<Collider>(); }
    void StartSkill(Ref<BaseCharacter> owner_) override;
    void ForceEndSKill();

    // Units a second.
    float moveSpeed = 1;

private:
    void Step() override;
    void Move();
    void CheckHit();
    void Vanish();

    Aim mAim;
    Vec2 mMoveDirection{};
    Ref<Collider> mHitCollider;
    bool mIsEndSkill = false;
};
