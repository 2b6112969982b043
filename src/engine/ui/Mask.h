// Cuts the drawing and the touches of its object and all below it to the object's upright rectangle.
#pragma once

#include "engine/scene/Component.h"

class Mask : public Component {
public:
    void Awake() override;
};
