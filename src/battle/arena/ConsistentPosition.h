// Holds its object at a fixed world position on the chosen axes, whatever its parent does.
#pragma once

#include "engine/scene/Component.h"

class ConsistentPosition : public Component {
public:
    void Fields(FieldList& fields) override;
    // After everything that moves the parent.
    void LateUpdate() override;

    bool XConsistent = false;
    bool YConsistent = false;
    bool ZConsistent = false;
    Vec2 Position{};
    float PositionZ = 0;
};
