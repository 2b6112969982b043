/*
 * Drives two bullets that share an entrance: the start animation, the loop, then a wait.
 * StartSkill runs FinishAnimation as a routine, and the homing bullet's Step does nothing until
 * that sets isMove. From then on it flies by GhostMove or along the curve, and looks for the
 * opponent after moving.
 */
#include "skills/projectiles/BulletMove.h"

#include "battle/fighter/BaseCharacter.h"
#include "engine/assets/Fields.h"
#include "engine/base/Random.h"
#include "engine/skeleton/SkeletonAnimation.h"

REGISTER_COMPONENT(BulletMoveBezierSkill);
REGISTER_COMPONENT(BulletMoveAroundEnemySkill);

namespace {

// A homing bullet that starts this high arches, and a lower one sags.
constexpr float ArchHeight = 40;
constexpr float LingerSeconds = 1;

}  // namespace

void BulletEntrance::Fields(FieldList& fields) {
    fields.Add("StartAnimation", StartAnimation);
    fields.Add("LoopAnimation", LoopAnimation);
    fields.Add("timeToAction", timeToAction);
}

Routine BulletEntrance::FinishAnimation(Ref<SkeletonAnimation> skeleton) {
    isMove = false;
    // The wait comes from the clip itself: a start animation of 0.5 seconds and a timeToAction of
    // 0.3 set the bullet free after about 0.8.
    const float length = skeleton->SetAnimation(0, StartAnimation, false)->Duration();
    co_await Seconds(length);
    skeleton->SetAnimation(0, LoopAnimation, true);
    co_await Seconds(timeToAction);
    isMove = true;
}

void BulletMoveBezierSkill::Fields(FieldList& fields) {
    ExplodingProjectile::Fields(fields);
    entrance.Fields(fields);
    fields.Add("timeToMoveBezier", timeToMoveBezier);
    fields.Add("minY", minY);
    fields.Add("maxY", maxY);
}

void BulletMoveBezierSkill::StartSkill(Ref<BaseCharacter> owner_) {
    CombatSkill::StartSkill(owner_);
    StartRoutine(entrance.FinishAnimation(GetComponent<SkeletonAnimation>()));
    const float height = Obj().Position().y, lift = Random::Range(minY, maxY);
    // At height 30 a bullet that is on the curve from the outset arches, while a homing one sags,
    // as it has to start at 40 or higher.
    const bool arches = isMoveBezier ? height > 0 : height >= ArchHeight;
    LayCurve(arches ? lift : -lift);
}

void BulletMoveBezierSkill::Step() {
    if (!entrance.isMove) return;
    if (isMoveBezier)
        FollowCurve(moveSpeed);
    else
        GhostMove();
    if (!mHasExploded) CheckHit();
}

void BulletMoveBezierSkill::GhostMove() {
    if (mHomingTime > timeToMoveBezier) return FollowCurve(moveBezierSpeed);
    mHomingTime += Time::Delta();
    // The curve's start moves along with the bullet, so FollowCurve takes over without a jump. The
    // control point stays where StartSkill laid it.
    curveStart = MoveTowards(Obj().Position(), Opponent().bodyTrans->Position(), moveSpeed * Time::Delta());
    Obj().SetPosition(curveStart);
}

void BulletMoveBezierSkill::CheckHit() {
    const int touches = CountTouches();
    if (touches == 0) return;
    // Three touched areas give a homing bullet three explosions, but a bullet on the curve from
    // the outset one.
    for (int left = isMoveBezier ? 1 : touches; left > 0; --left) Explode();
    // The curve bullet goes on moving while it lingers, and this keeps it from exploding again.
    mHasExploded = true;
    Obj().Destroy(isMoveBezier ? LingerSeconds : 0);
}

void BulletMoveAroundEnemySkill::StartSkill(Ref<BaseCharacter> owner_) {
    BaseSkill::StartSkill(owner_);
    StartRoutine(entrance.FinishAnimation(GetComponent<SkeletonAnimation>()));
}
