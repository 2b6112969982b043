// An object's place in the plane, with a z that only orders drawing. Plain names are in world space.
// The right axis follows rotation and mirroring alone: a negative scale does not turn it.
#pragma once

#include "engine/base/Math.h"

class Transform {
public:
    Vec2 LocalPosition() const { return mLocal.origin; }
    void SetLocalPosition(Vec2 position) { mLocal.origin = position; }
    float LocalRotation() const { return mRotation; }
    void SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return mScale; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }
    float LocalZ() const { return mZ; }
    void SetLocalZ(float z) { mZ = z; }

    Vec2 Position() const;
    void SetPosition(Vec2 position);
    void Translate(Vec2 offset) { SetPosition(Position() + offset); }
    float Rotation() const { return WorldPose().rotation; }
    // Also ends any mirroring.
    void SetRotation(float degrees) { SetOrientation(degrees, false); }
    void Rotate(float degrees) { SetLocalRotation(mRotation + (mMirrored ? -degrees : degrees)); }
    Vec2 WorldScale() const { return WorldPose().scale; }
    float Z() const { return mAbove ? mAbove->Z() + mZ : mZ; }

    Vec2 Right() const;
    Vec2 Up() const { return Direction(Rotation() + 90); }
    // Pointing it exactly at -x mirrors the object, so that its up axis stays up.
    void SetRight(Vec2 direction);

    Affine ToWorld() const { return mAbove ? mAbove->ToWorld() * mLocal : mLocal; }
    Vec2 PointToWorld(Vec2 local) const { return ToWorld().Point(local); }
    Vec2 PointToLocal(Vec2 world) const { return ToWorld().Inverse().Point(world); }

    void CopyLocalPlacement(const Transform& other);

protected:
    // With `keepWorld` the local placement changes so that nothing moves.
    void HangUnder(const Transform* above, bool keepWorld);

private:
    struct Pose {
        float rotation = 0;
        Vec2 scale{1, 1};
        bool mirrored = false;

        // Which way a child's rotation turns, seen from the world.
        float Winding() const { return mirrored != (scale.x * scale.y < 0) ? -1 : 1; }
    };

    Pose WorldPose() const;
    Pose PoseAbove() const { return mAbove ? mAbove->WorldPose() : Pose(); }
    void SetOrientation(float degrees, bool mirrored);
    void RebuildAxes();

    const Transform* mAbove = nullptr;
    Affine mLocal;
    Vec2 mScale{1, 1};
    float mRotation = 0;
    float mZ = 0;
    bool mMirrored = false;
};
