/*
 * Keeps rotation, scale and mirroring as they were set, next to the affine built from them. World
 * values are worked out on demand by climbing `mAbove`, so nothing is refreshed when a parent
 * moves. Setters in world space convert back to local values first.
 */
#include "engine/scene/Transform.h"

void Transform::SetLocalRotation(float degrees) {
    mRotation = degrees;
    RebuildAxes();
}

void Transform::SetLocalScale(Vec2 scale) {
    mScale = scale;
    RebuildAxes();
}

Vec2 Transform::Position() const {
    Vec2 position = mLocal.origin;
    for (const Transform* above = mAbove; above; above = above->mAbove) position = above->mLocal.Point(position);
    return position;
}

void Transform::SetPosition(Vec2 position) { mLocal.origin = mAbove ? mAbove->PointToLocal(position) : position; }

Vec2 Transform::Right() const {
    const Pose pose = WorldPose();
    return Direction(pose.rotation) * (pose.mirrored ? -1.0f : 1.0f);
}

void Transform::SetRight(Vec2 direction) {
    // (-1, 0) becomes 0 degrees mirrored; a zero vector becomes 0 degrees unmirrored.
    const bool level = direction.y == 0;
    SetOrientation(level ? 0 : AngleOf(direction), level && direction.x < 0);
}

void Transform::CopyLocalPlacement(const Transform& other) {
    const Transform* above = mAbove;
    *this = other;
    mAbove = above;
}

void Transform::HangUnder(const Transform* above, bool keepWorld) {
    if (!keepWorld) {
        mAbove = above;
        return;
    }
    // Measured before `mAbove` changes, as all three depend on it.
    const Vec2 position = Position();
    const Pose pose = WorldPose();
    const float z = Z();
    mAbove = above;
    // A zero scale above cannot be divided out, so the local scale then stays.
    if (const Vec2 scaleAbove = PoseAbove().scale; scaleAbove.x != 0 && scaleAbove.y != 0)
        mScale = pose.scale / scaleAbove;
    mZ += z - Z();
    SetOrientation(pose.rotation, pose.mirrored);
    SetPosition(position);
}

Transform::Pose Transform::WorldPose() const {
    const Pose above = PoseAbove();
    // Under a mirrored, unscaled parent at 30 degrees, a local 10 gives 20. `SetOrientation`
    // inverts this: (20 - 30) * -1 is 10.
    return {above.rotation + above.Winding() * mRotation, above.scale * mScale, above.mirrored != mMirrored};
}

void Transform::SetOrientation(float degrees, bool mirrored) {
    const Pose above = PoseAbove();
    mMirrored = mirrored != above.mirrored;
    SetLocalRotation((degrees - above.rotation) * above.Winding());
}

void Transform::RebuildAxes() {
    mLocal = Affine::From(mLocal.origin, mRotation, {mMirrored ? -mScale.x : mScale.x, mScale.y});
}
