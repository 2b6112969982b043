// The part of UltimateSkillBulletMove that flies, grows and turns.
#include "battle/fighter/BaseCharacter.h"
#include "battle/skill/UltimateCheckOwnerEvent.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "skills/common/BezierMove.h"
#include "skills/ultimates/bullets/UltimateSkillBulletMove.h"

namespace {

// How far beyond the view, or above or below its owner, a bullet is lost.
constexpr float LostDistance = 300;
// The shares of its speed at which a bullet flies home, and glances off.
constexpr float ReturnSpeed = 0.95f;
constexpr float FlingSpeed = 0.2f;
// The world height at or below which an explosive bullet goes off.
constexpr float GroundLine = -1;
// A curve whose ends meet is flown as one of this length.
constexpr float ShortestJourney = 1;
constexpr float HalfTurn = 180;
constexpr std::string_view NoTag = "Untagged";

}  // namespace

void UltimateSkillBulletMove::SetUpFlight() {
    UltimateCheckStateManager& config = *CheckStateManager.record;
    // percentMoveSlow is a factor: a moveSpeed of 10 and 0.5 give 5. StopHitting later goes back
    // to the full moveSpeed.
    if (Movement().isMove) Movement().currentMoveSpeed = Movement().moveSpeed * Movement().percentMoveSlow;

    // The angle is mirrored for an owner turned left. An endAngle of 30 with isUp gives 30 degrees
    // to the right and 180 - 30 = 150 to the left, and both point upwards.
    if (const UltimateCheckRotateAngle& turn = config.CheckRotateAngle; turn.isRotateAngle && !turn.isLookingEnemy)
        Obj().SetRotation(LevelAngle() + OwnerFacing() * (turn.isUp ? turn.endAngle : -turn.endAngle));
    if (config.CheckMoveBezier.isMoveBezier) {
        const Vec2 target = Opponent().bodyTrans->Position();
        BeginCurve(Obj().Position(), target, target, config.CheckMoveBezier);
        // Negating the control point's height bends the curve to the other side of y = 0. This
        // must follow BeginCurve, which writes Pos2.
        if (Random::Range(0, 2) == 0) State().Pos2.y *= -1;
    }
    // Drawn now and kept in the configuration until ForceBezier reads it after a hit.
    if (UltimateCheckMoveBezierForce& fling = config.CheckMoveBezierForce; fling.isMoveBezierForce)
        fling.forceDistanceEnemy = DrawBetween(fling.MinMaxMoveBezierForceDistanceEnemy);
    if (config.CheckMoveModeBird.isMoveModeBird) Hub().eventSetValueBirdMove.Raise(config.CheckMoveModeBird);
    if (config.CheckMoveDirection.isMoveDirection)
        Aim(Opponent().bodyCollider->WorldBounds().Center() + config.CheckMoveDirection.directionTargetOffset);
    if (UltimateCheckMoveRandomDirection& scatter = config.CheckMoveRandomDirection; scatter.isMoveRandomDirection) {
        scatter.currentMinMaxOffet =
            DrawBetween(scatter.targetOffsetMin, scatter.targetOffsetMax) * Vec2(OwnerFacing(), 1);
        Aim(scatter.currentMinMaxOffet);
    }
    if (UltimateCheckScale& growth = config.CheckScale; growth.isScale) {
        Obj().SetLocalScale(growth.minScale);
        if (growth.isRandomScaleSpeed) growth.scaleSpeed = DrawBetween(growth.randomValueScaleSpeed);
    }
}

void UltimateSkillBulletMove::Aim(Vec2 target) {
    const Vec2 direction = Normalized(target - Obj().Position());
    // Spawned on its very target it has no way to go, and would hang there for good.
    State().moveDirection = direction == Vec2() ? Obj().Right() : direction;
    // Turning the object matters even where moveDirection is not read: without isMoveDirection,
    // FlyStraight goes along the object's own axes.
    Obj().SetRight(State().moveDirection);
}

// The control point lies between the bullet and `towards`.
void UltimateSkillBulletMove::BeginCurve(Vec2 from, Vec2 towards, Vec2 to, const BezierBend& bend) {
    // FollowCurve measures its progress from this moment, so each new curve has to restart it.
    startTime = Time::PreciseNow();
    State().Pos1 = from;
    // With the bullet at x = 2, `towards` at x = 10 and a share of 0.5, the control point is at x
    // = 6, halfway. Its height is a drawn world height and does not depend on either end.
    State().Pos2 = {(Obj().Position().x + towards.x) * bend.percentMoveBezierDistancePos2,
                    DrawBetween(bend.MinMaxBezierPosY)};
    State().Pos3 = to;
    // The straight distance, not the length of the arc. FollowCurve divides by it, so it must not
    // be 0.
    journeyLength = std::max(Distance(from, to), ShortestJourney);
}

// Called after a hit. True means that a new curve has begun, and flying home goes before glancing
// off if both are configured.
bool UltimateSkillBulletMove::Rebound() {
    if (CheckStateManager->CheckMoveBezierReturnBack.isMoveBezierReturnBack)
        ReturnBackBezier();
    else if (CheckStateManager->CheckMoveBezierForce.isMoveBezierForce)
        ForceBezier();
    else
        return false;
    // Without its tag the bullet no longer counts as a beam or a blast in another bullet's Clash.
    Obj().tag = NoTag;
    return true;
}

void UltimateSkillBulletMove::ReturnBackBezier() {
    const UltimateCheckMoveBezierReturnBack& way = CheckStateManager->CheckMoveBezierReturnBack;
    const Vec2 home = owner->bodyTrans->Position();
    BeginCurve(Opponent().bodyTrans->Position(), home, home, way);
    if (skeletonAnim) skeletonAnim->stateTimeScale *= way.timeScaleAnim;
    isMoveBezierReturnBack = true;
}

void UltimateSkillBulletMove::ForceBezier() {
    const UltimateCheckMoveBezierForce& way = CheckStateManager->CheckMoveBezierForce;
    const Vec2 struck = Opponent().bodyTrans->Position();
    // The end lies back towards the owner's side: struck at x = 8 with a distance of 5, the bullet
    // heads for x = 3 if the owner faces right and for x = 13 if it faces left.
    BeginCurve(struck, struck, struck - Vec2(way.forceDistanceEnemy * OwnerFacing(), 0), way);
    if (skeletonAnim) skeletonAnim->stateTimeScale *= way.timeScaleAnim;
    isMoveBezierForce = true;
    currentIsNormalMove = false;
}

// One way of flying is used per frame, and the order of the tests decides which: the configured
// curve, the flight home, the glance, then the straight line.
void UltimateSkillBulletMove::Moving() {
    if (CheckStateManager->CheckMoveBezier.isMoveBezier) {
        FollowCurve(1);
    } else if (isMoveBezierReturnBack) {
        FlyHome();
    } else if (isMoveBezierForce) {
        FollowCurve(FlingSpeed);
        if (IsFarAboveOrBelow()) {
            // ReloadStateIde destroys the object only after a delay. Clearing isMove keeps Step
            // from moving it in the meantime.
            Movement().isMove = false;
            ReloadStateIde();
        }
    } else {
        FlyStraight();
    }

    if (CheckStateManager->CheckBulletExplosionOnGround.isBulletExplosionOnGround && Obj().Position().y <= GroundLine)
        Explode();
    // Tick stands first so that every moving frame counts towards the second, even while the
    // bullet is in view.
    if (Tick(CheckTimeDelta.timeDeltaToReloadStateId, LeaveSeconds) &&
        (IsOutOfView(Obj().Position().x, LostDistance) || IsFarAboveOrBelow()))
        ReloadStateIde();
}

void UltimateSkillBulletMove::FollowCurve(float speedShare) {
    // At speed 10 over a length of 20, t is 0.5 after one second, or 0.1 at FlingSpeed. It is
    // worked out from the whole time since startTime, so a change of speed also rescales the part
    // already flown.
    const float t = float(Time::PreciseNow() - startTime) * Movement().currentMoveSpeed * speedShare / journeyLength;
    const Vec2 next = BezierMove::CalculateQuadraticBezier03Point(t, State().Pos1, State().Pos2, State().Pos3);
    // A step of no length has no heading, and the object then keeps the one it had.
    if (const Vec2 heading = Normalized(next - Obj().Position()); heading != Vec2()) Obj().SetRight(heading);
    Obj().SetPosition(next);
}

void UltimateSkillBulletMove::FlyHome() {
    const Vec2 home = owner->bodyTrans->Position();
    // The owner may have moved, so the end of the curve follows it every frame. The start and
    // journeyLength stay as they were.
    State().Pos3 = home;
    FollowCurve(ReturnSpeed);
    // The sign makes one test serve both sides: with home at x = 2, the bullet has arrived at x =
    // 1.9 if the owner faces right, and at x = 2.1 if it faces left.
    const bool isBehindOwner = (Obj().Position().x - home.x) * OwnerFacing() < 0;
    if (!isBehindOwner && !IsFarAboveOrBelow()) return;
    Movement().isMove = false;
    Obj().SetPosition(home);
    ReloadStateIde();
}

void UltimateSkillBulletMove::FlyStraight() {
    Vec2 direction = Movement().isMoveAmplitudeY ? -Obj().Up() : Obj().Right();
    // A direction set by Aim overrides both of the object's axes.
    if (CheckStateManager->CheckMoveDirection.isMoveDirection) direction = State().moveDirection;
    Obj().Translate(direction * Movement().currentMoveSpeed * Time::Delta());
}

bool UltimateSkillBulletMove::IsFarAboveOrBelow() const {
    return std::abs(Obj().Position().y - owner->bodyTrans->Position().y) > LostDistance;
}

void UltimateSkillBulletMove::Explode() {
    const UltimateCheckBulletExplosionOnGround& blast = CheckStateManager->CheckBulletExplosionOnGround;
    // The new entry must be stored before RemoveOnComplete, which subscribes to whatever
    // trackEntry holds.
    trackEntry = skeletonAnim->SetAnimation(0, blast.nameAnimExplosion, blast.isLoop);
    RemoveOnComplete();
    ShapeCollider(blast.explosionColliderSize, blast.explosionColliderSize.x, blast.explosionColliderOffset);
    // Step calls Moving only while this is set, so the blast is not started again in the next
    // frame.
    Movement().isMove = false;
    // SetUpHits switched hitting off for an explosive bullet; it can strike from here on.
    State().isCheckHit = true;
}

void UltimateSkillBulletMove::Grow() {
    const UltimateCheckScale& growth = CheckStateManager->CheckScale;
    // A scale of 1 and a scaleSpeed of 2 give 1.04 after a frame of 0.02 seconds, held between the
    // two limits.
    Obj().SetLocalScale(
        glm::clamp(Obj().LocalScale() + growth.scaleSpeed * Time::Delta(), growth.minScale, growth.maxScale));
}

float UltimateSkillBulletMove::LevelAngle() const { return OwnerFacing() > 0 ? 0 : HalfTurn; }

// Each frame's turn replaces the last, so the bullet eases towards level.
void UltimateSkillBulletMove::TurnLevel() {
    // Facing left, level is 180. A heading of -170 is 350 below it, which the remainder turns into
    // 10, so the rotation is written as 190 and the tween has 10 degrees to go.
    const UltimateCheckRotateAngle& turn = CheckStateManager->CheckRotateAngle;
    // Put so that the way to level is the short one.
    Obj().SetRotation(LevelAngle() + std::remainder(AngleOf(Obj().Right()) - LevelAngle(), 2 * HalfTurn));
    // A tween is started every frame, so the previous one has to end first or several would turn
    // the object at once.
    mTurn.Kill();
    mTurn = Tween::Rotate(Obj(), LevelAngle(), turn.durationRotateAngle).SetEase(Ease::Linear);
    if (turn.isTGLoops) mTurn.SetLoops(Tween::Forever, Loop::Yoyo);
}
