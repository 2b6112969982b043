// A blast that rains down near the opponent and explodes after a set time, or flies, straight or on a curve, and
// explodes on the opponent. One that misses flies on until its spawner removes it.
#pragma once

#include "skills/projectiles/ExplodingProjectile.h"

class ExplosionBlast : public ExplodingProjectile {
public:
    void Fields(FieldList& fields) override;
    void StartSkill(Ref<BaseCharacter> owner_) override;

    // It rains, from between these offsets from the opponent, for `timeToDestroy` seconds.
    bool RandomXPos = false;
    float MinXPos = 0, MaxXPos = 0;
    float timeToDestroy = 0;
    // It sets out between these offsets from its owner or, on a curve, is lifted by a random amount.
    bool RandomYPos = false;
    float MinYPos = 0, MaxYPos = 0;
    float minMoveBezierY = 0, maxMoveBezierY = 0;

private:
    void Step() override;
    void CheckHit();
    Routine TimeToDestroyObject();
};
