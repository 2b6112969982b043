// What the projectiles that leave their hit to an explosion share: spawning it, and a curve that ends wherever the
// opponent is at the moment. They pass through shots and beams.
#pragma once

#include "battle/fighter/StateData.h"
#include "skills/common/CombatSkill.h"

class ExplodingProjectile : public CombatSkill {
public:
    void Fields(FieldList& fields) override;
    void Awake() override { mCollider = GetComponent<Collider>(); }

    static Vec2 CalculateQuadraticBezierPoint(float t, Vec2 pos0, Vec2 pos1, Vec2 pos2);

    // Any skill.
    Projectile ExplosionHit;
    float moveSpeed = 500;
    // The share of the curve that is covered in a second.
    float moveBezierSpeed = 0;
    bool isMoveBezier = false;

protected:
    // Starts the curve here, and bends it by `lift` above the point halfway between the fighters.
    void LayCurve(float lift);
    // Moves on by `rate` curves a second, nose first.
    void FollowCurve(float rate);
    // How many hitbox areas its box covers.
    int CountTouches() const;
    void Explode();

    Vec2 curveStart{};

private:
    Vec2 mCurveControl{};
    float mCurveProgress = 0;
    Ref<Collider> mCollider;
};
