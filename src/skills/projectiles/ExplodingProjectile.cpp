/*
 * Gives projectiles a quadratic curve, a count of touched fighter areas and an explosion to spawn.
 * LayCurve fixes the start and the control point once, and FollowCurve then advances along them,
 * reading the end point anew on each call. LayCurve has to come before FollowCurve.
 */
#include "skills/projectiles/ExplodingProjectile.h"

#include "battle/fighter/BaseCharacter.h"
#include "engine/assets/Fields.h"
#include "skills/common/BezierMove.h"

void ExplodingProjectile::Fields(FieldList& fields) {
    fields.Add("ExplosionHit", ExplosionHit);
    fields.Add("moveSpeed", moveSpeed);
    fields.Add("moveBezierSpeed", moveBezierSpeed);
    fields.Add("isMoveBezier", isMoveBezier);
    fields.Check(bool(ExplosionHit.prefab), "ExplosionHit needs a prefab");
}

Vec2 ExplodingProjectile::CalculateQuadraticBezierPoint(float t, Vec2 pos0, Vec2 pos1, Vec2 pos2) {
    return BezierMove::CalculateQuadraticBezier03Point(t, pos0, pos1, pos2);
}

void ExplodingProjectile::LayCurve(float lift) {
    curveStart = Obj().Position();
    // With the bodies at (100, 20) and (300, 20), a lift of 50 puts the control point at (200,
    // 70), and a lift of -50 at (200, -30).
    mCurveControl = Lerp(owner->bodyTrans->Position(), Opponent().bodyTrans->Position(), 0.5f) + Vec2(0, lift);
}

void ExplodingProjectile::FollowCurve(float rate) {
    // Progress is a share of the curve, not a distance: a rate of 0.5 reaches the end in two
    // seconds, however long the curve is.
    mCurveProgress += rate * Time::Delta();
    const Vec2 next =
        CalculateQuadraticBezierPoint(mCurveProgress, curveStart, mCurveControl, Opponent().bodyTrans->Position());
    // Taken before the move, since afterwards the difference would be zero.
    const Vec2 heading = Normalized(next - Obj().Position());
    Obj().SetPosition(next);
    if (heading != Vec2(0)) Obj().SetRight(heading);
}

int ExplodingProjectile::CountTouches() const {
    return int(std::ranges::count(CastBox(*mCollider), SkillContact::Kind::Fighter, &SkillContact::kind));
}

void ExplodingProjectile::Explode() { SpawnPrefabsHitFX::SpawnProjectileFX(owner, ExplosionHit, Obj(), false); }
