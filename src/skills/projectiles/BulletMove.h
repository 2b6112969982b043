// The animated bullets. Each plays its skeleton's start animation, then its loop, and is ready a set time later.
#pragma once

#include "skills/projectiles/ExplodingProjectile.h"

class SkeletonAnimation;

struct BulletEntrance {
    void Fields(FieldList& fields);
    Routine FinishAnimation(Ref<SkeletonAnimation> skeleton);

    std::string StartAnimation, LoopAnimation;
    // Seconds in the loop before it sets out.
    float timeToAction = 0;
    bool isMove = false;
};

// Homes in on the opponent, straight at first and then on a curve, and explodes there. With `isMoveBezier` it is on
// the curve from the outset, covers `moveSpeed` of it a second, and flies on for a moment after its explosion.
class BulletMoveBezierSkill : public ExplodingProjectile {
public:
    void Fields(FieldList& fields) override;
    void StartSkill(Ref<BaseCharacter> owner_) override;

    BulletEntrance entrance;
    // Seconds of straight flight.
    float timeToMoveBezier = 0;
    // The range of the curve's lift.
    float minY = 0, maxY = 0;

private:
    void Step() override;
    void GhostMove();
    void CheckHit();

    float mHomingTime = 0;
    bool mHasExploded = false;
};

// Only for show: it never moves or hits, and stays until its spawner removes it.
class BulletMoveAroundEnemySkill : public BaseSkill {
public:
    void Fields(FieldList& fields) override { entrance.Fields(fields); }
    void StartSkill(Ref<BaseCharacter> owner_) override;

    BulletEntrance entrance;
};
