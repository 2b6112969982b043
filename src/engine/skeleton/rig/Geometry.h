// The kinds of shape that a rig is drawn from, as they are written, and their outlines.
#pragma once

#include <string_view>

#include "engine/skeleton/rig/Contour.h"

class Json;

struct Geometry {
    static bool IsKind(std::string_view key);
    // Throws JsonError.
    static Geometry Read(std::string_view kind, const Json& json, const Affine& placement);

    Contour coarse, fine;
    // The first point that was given: where a loose shape is fastened.
    Vec2 root;
};
