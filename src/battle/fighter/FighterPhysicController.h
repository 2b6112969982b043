// Moves a fighter. Callers gather a displacement during the frame; each fixed step adds gravity, checks it against
// the floor, the walls and the opponent with short rays, and applies it. It also keeps the shadow on the floor.
#pragma once

#include "engine/physics/Physics.h"

class BaseCharacter;

class FighterPhysicController : public Component {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void Update() override;

    // Displacements, not speeds.
    void Move(Vec2 movement) { mNextMovement += movement; }
    // Ends a jump, and replaces what was gathered.
    void GetHit(Vec2 movement);
    // Only from a stand: says whether the fighter took off.
    bool Jump(Vec2 velocity);
    void Teleport(Vec2 position);
    void ForceUpdateCollision() { mForceUpdateCollision = true; }
    // For the one who has answered the contact.
    void ClearHitWall() { mIsHitWall = false; }

    CapsuleCollider& PhysicCollider() const { return *mCapsule; }
    bool IsGrounded() const { return mIsGrounded; }
    bool BecameGroundedThisFrame() const { return mBecameGrounded; }
    bool IsHitWall() const { return mIsHitWall; }
    bool IsRising() const { return OnAirMovement.y > 0; }
    Vec2 Velocity() const { return mVelocity; }

    LayerMask mOpponentLayerMask;
    Ref<Object> mShadow;
    float ShadowMaxScale = 1;
    // Suspends gravity.
    bool IsAirMovement = false;
    // The velocity while airborne.
    Vec2 OnAirMovement{};

private:
    Routine CheckGround();
    void ApplyGravity();
    void CheckFloor(Vec2 center);
    void CheckSides(Vec2 center);

    Ref<CapsuleCollider> mCapsule;
    Ref<BaseCharacter> mCharacter;
    Vec2 mNextMovement{};
    Vec2 mVelocity{};
    // The floor's height under the shadow.
    float mGroundYPos = 22.505f;
    bool mIsGrounded = false;
    bool mBecameGrounded = false;
    bool mIsHitWall = false;
    bool mForceUpdateCollision = false;
};
