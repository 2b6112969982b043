// A falling star aimed at the opponent. On a fighter, whom it hits, or near the ground it turns into another skill.
#pragma once

#include "skills/multihit/Aim.h"
#include "skills/multihit/ThrownSkill.h"

class StarDustSkill : public ThrownSkill {
public:
    void Fields(FieldList& fields) override;
    void StartSkill(Ref<BaseCharacter> owner_) override;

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
    float mCurrentTime = 0;
    // The first thing that it touches, fighter or not, uses up its hit.
    bool mIsOneHit = false;
};
