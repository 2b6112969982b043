// What the two kinds of beam share: a start at the hands, a middle and a head that grows away from them, and the
// pushes that change that growth. A beam never removes itself; its owner's ultimate does.
#pragma once

#include "skills/common/CombatSkill.h"
#include "skills/common/MultiHit.h"

class Beam : public CombatSkill {
public:
    void Fields(FieldList& fields) override;
    void StartSkill(Ref<BaseCharacter> owner_) override;
    void OwnerPushSpeed(float speed) override { currentSpeed += speed; }
    void OppenentPushSpeed(float speed) override { mOppSpeed = speed; }
    bool CanHitOppenent() override;

    // Whether another beam held back its last step.
    bool IsPushed() const { return mIsPushed; }

    // With the point of the hit, and whether it was the final one.
    Event<Vec2, bool> Struck;

    // Its thickness for its casts.
    float height = 0;
    Ref<Object> startPoint, midPoint, endPoint;
    // Units a second.
    float moveSpeed = 1;

protected:
    void Step() override;
    // Measures the parts and lays them out at their shortest, which it answers.
    virtual float ResetSkill() = 0;
    // Stretches the middle and the collider to the head.
    virtual void Fit() = 0;
    virtual void CheckHit() = 0;

    // Makes the collider reach this far from the beam's origin, in local units.
    void SetReach(float length);
    // The final hit ends the beam and the ultimate.
    void OnStruck(Vec2 point, bool isFinal);

    Ref<BoxCollider> boxCollider2D;
    float currentSpeed = 0;
    // From the start to the head.
    float currentDistance = 0;

private:
    void Move();
    void PlaceHead();
    Vec2 Heading() const;

    float mShortest = 0;
    // Used by one step only.
    float mOppSpeed = 0;
    bool mIsPushed = false;
    bool mIsEndSkill = false;
};
