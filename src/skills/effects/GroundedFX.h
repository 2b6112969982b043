// Stands an effect upright on the floor, under wherever and however its spawner has put it.
#pragma once

#include "engine/scene/Component.h"

class GroundedFX : public Component {
public:
    void Start() override;
};
