// A path of straight legs, for an effect or for a fighter that a skill carries.
#pragma once

#include "engine/tween/Tween.h"

class FieldList;

struct SequenceMoveData {
    void Fields(FieldList& fields);

    // Seconds before the leg.
    float DelayTime = 0;
    // In world units, and not mirrored.
    Vec2 MoveOffset{};
    float MoveTime = 1;
};

// Moves the object along the legs from where it is. `onLegDone` is given the leg's index.
Tween MoveAlongLegs(Object& object, const std::vector<SequenceMoveData>& legs, std::function<void(int)> onLegDone = {});
