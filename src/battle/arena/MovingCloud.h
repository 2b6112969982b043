// Drifts its object across the arena over and over: from the mirror image of a target's x to that x.
// The first pass goes on from wherever the object was placed.
#pragma once

#include "engine/scene/Component.h"

class MovingCloud : public Component {
public:
    void Fields(FieldList& fields) override;
    void Start() override;
    void Update() override;

    Ref<Object> TargetPoint;
    // Seconds for one pass.
    float MovingTime = 10;

private:
    Vec2 mStartPos{};
    Vec2 mTargetPos{};
    // The part of the pass that is done, 0 to 1.
    float mCurrentTime = 0;
};
