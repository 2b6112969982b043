// The normal shot. It looks ahead over each frame's step and bursts on the first thing in its way; two shots
// cancel each other.
#pragma once

#include "skills/common/CombatSkill.h"

class KiBlast : public CombatSkill {
public:
    void Fields(FieldList& fields) override;
    void StartSkill(Ref<BaseCharacter> owner_) override;
    void GetDestroy() override { Obj().Destroy(); }

    // Units a second.
    float moveSpeed = 500;
    float lifeTime = 5;

protected:
    void Step() override;
    virtual void CheckHit(Vec2 move);
};

// An ultimate's shot: it bursts on whatever its box covers, with the ultimate's hits and a shake of its own.
class UltimateKiBlast : public KiBlast {
public:
    void Fields(FieldList& fields) override;
    void StartSkill(Ref<BaseCharacter> owner_) override;

    ShakeData normalShake, bigShake;
    bool useHitHard = false;
    // It cancels other shots instead of just bursting on them.
    bool isKiBlast = true;

private:
    void CheckHit(Vec2 move) override;
};
