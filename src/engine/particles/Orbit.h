// Carries its object round an ellipse about where it began, and spins it. With one radius of 0 it swings.
#pragma once

#include "engine/scene/Component.h"

class Orbit : public Component {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void Animate() override;

    // In the parent's units.
    Vec2 radius{};
    // Where on the ellipse it begins, in degrees.
    float phase = 0;
    // Both in degrees a second.
    float speed = 360;
    float spin = 0;
    bool unscaledTime = false;

private:
    void Place();

    Vec2 mCenter{};
};
