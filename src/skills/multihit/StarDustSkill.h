// A falling star aimed at the opponent. On a fighter, whom it hits, or near the ground it turns into another skill.
#pragma once

#include "skills/common/CombatSkill.h"
#include "skills/multihit/Aim.h"

class StarDustSkill : public CombatSkill {
public:
    void Fields(FieldList& fields) override;
    void Awake() override { mHitCollider = GetComponent<Collider>(); }
    void StartSkill(Ref<BaseCharacter> owner_) override;
    void ForceEndSKill();

    // Units a second.
    float moveSpeed = 1;
    Aim aim;
    // What it turns into.
    Template HitSkill;
    // Its lifetime in seconds.
    float DestroyTime = 5;

private:
    void Step() override;
    void Move();
    void CheckHit();
    void HitObject(Vec2 pos, Ref<BaseCharacter> hitCharacter);

    Vec2 mMoveDirection{};
    Ref<Collider> mHitCollider;
    float mCurrentTime = 0;
    // The first thing that it touches, fighter or not, uses up its hit.
    bool mIsOneHit = false;
    bool mIsEndSkill = false;
};
