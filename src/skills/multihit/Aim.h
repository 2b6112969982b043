// How a thrown skill picks its line of flight, once, as it starts.
#pragma once

#include "battle/fighter/BaseCharacter.h"
#include "engine/assets/Fields.h"

struct Aim {
    void Fields(FieldList& fields) {
        fields.Add("DirectionOPP", DirectionOPP);
        fields.Add("targetOffset", targetOffset);
    }

    Vec2 Toward(const BaseCharacter& target, Vec2 from) const {
        const Vec2 way = target.Obj().Position() + targetOffset - from;
        return Normalized({way.x, DirectionOPP ? way.y : 0});
    }

    // Otherwise it flies level, toward the target's side.
    bool DirectionOPP = true;
    Vec2 targetOffset{};
};
