// What a catch control, its rope and its hook tell one another. One rope catch runs at a time: `I` belongs to the
// control that woke last.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RunLocal.h"

struct RopeSignals : Tracked {
    static inline RunLocal<Ref<RopeSignals>> I;

    // The wind-up is over, and the rope shrinks back.
    bool isLeeRopeReturn = false;
    // The hook has caught, and the rope stands still.
    bool isStand = false;
};
