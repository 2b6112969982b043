/*
 * Places bones in two passes around the limb solver. Bones outside limbs come first, because a
 * limb needs its target and the parent of its upper bone in place; the limb's own bones follow
 * once their angles are known. Parents must precede children in the rig's list, and a bone that
 * hangs from a limb must be marked as in it.
 */
#include "engine/skeleton/PosedBones.h"

void PosedBones::Solve(const Rig& rig, const Pose& pose) {
    const int count = int(rig.bones.size());
    mLocal = pose.bones;
    mPlaced.resize(count);
    for (int i = 0; i < count; ++i) {
        mLocal[i].position += rig.bones[i].position;
        mLocal[i].angle += rig.bones[i].angle;
        if (!rig.bones[i].isInLimb) Place(rig, i);
    }
    for (const Limb& limb : rig.limbs) Reach(rig, limb);
    for (int i = 0; i < count; ++i)
        if (rig.bones[i].isInLimb) Place(rig, i);
}

void PosedBones::Place(const Rig& rig, int bone) {
    const Bone& data = rig.bones[bone];
    const Affine parent = data.parent == Rig::None ? Affine() : mPlaced[data.parent];
    BonePose& local = mLocal[bone];
    // Cancels the parent's turn relative to bone 0: under a parent turned by 30 degrees, with bone
    // 0 level, this adds -30.
    if (data.upright) local.angle += AngleOf(parent.Inverse().Vector(mPlaced[0].x));
    mPlaced[bone] = parent * Affine::From(local.position, local.angle, local.scale);
}

// The two bones and the line to the target form a triangle, which the law of cosines solves.
void PosedBones::Reach(const Rig& rig, const Limb& limb) {
    constexpr float ShortestReach = 1e-3f;
    const int lower = rig.bones[limb.end].parent;
    const int upper = rig.bones[lower].parent;
    const Affine target = mPlaced[rig.bones[upper].parent].Inverse() * mPlaced[limb.target];
    const Vec2 toTarget = target.origin - mLocal[upper].position;

    const float a = Length(mLocal[lower].position);
    const float b = Length(mLocal[limb.end].position);
    // Lengths 3 and 2 allow 1.001 to 5. A farther target leaves the limb straight, and the lower
    // bound keeps the divisor below from being zero.
    const float c = std::min(std::max(Length(toTarget), std::abs(a - b) + ShortestReach), a + b);
    const auto corner = [&](float adjacent, float opposite) {
        const float cosine = (adjacent * adjacent + c * c - opposite * opposite) / (2 * adjacent * c);
        return limb.bend * mLocal[limb.target].bend * Degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
    };

    const float aim = AngleOf(toTarget);
    // With a = 3, b = 4 and c = 5 the corners are 53.1 and 36.9 degrees, on opposite sides of the
    // aim. A bone's child need not lie along its x axis, so that offset is taken off.
    const float upperAngle = aim + corner(a, b) - AngleOf(mLocal[lower].position);
    const float lowerAngle = aim - corner(b, a) - AngleOf(mLocal[limb.end].position);
    mLocal[upper].angle = upperAngle;
    mLocal[lower].angle = lowerAngle - upperAngle;
    mLocal[limb.end].angle = AngleOf(target.x) - lowerAngle;
}
