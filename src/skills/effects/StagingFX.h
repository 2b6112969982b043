// Where and when the parts of a larger effect appear.
#pragma once

#include "engine/scene/Component.h"

// Shows its children from one moment to another. Their clocks and sounds begin when they show.
class TimedFX : public Component {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;

    // Seconds from its waking. With a `to` of 0 they stay.
    float from = 0;
    float to = 0;

private:
    void Show(bool show);
};

// Stands its object upright on the arena's floor, wherever the rest of the effect is put.
class FloorFX : public Component {
public:
    void LateUpdate() override;
};
