// A beam whose three parts are measured by their colliders. It does not struggle: meeting another beam ends its
// ultimate.
#pragma once

#include "skills/beams/Beam.h"

class KamehaNew : public Beam {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;

    // The margin of the beam's collider on each side.
    Vec2 ColliderOffset{};

private:
    float ResetSkill() override;
    void Fit() override;
    void CheckHit() override;
    void Hit(const SkillContact& contact);

    float mMidWidth = 1;
    float mColliderHeight = 0;
    MultiHit mHits{4};
};
