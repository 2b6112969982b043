// Turns its object without end, also while the game is paused.
#pragma once

#include "engine/scene/Component.h"

class AutoRotate : public Component {
public:
    void Fields(FieldList& fields) override;
    void Update() override;

    // Degrees a second.
    float Speed = 1;
    // -1 is clockwise.
    float Direction = -1;
};
