// Pictures that change evenly between a few colours, as corners that carry those colours. A software renderer fills
// them much faster than it samples the pictures.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/draw/DrawList.h"

struct ShadedShape {
    // In the picture's own 0 to 1, from its bottom left.
    std::vector<MeshVertex> corners;
    std::vector<uint16_t> triangles;
};

// A ring at each shade out from the middle of a picture of this radius in pixels, each with as many corners as its
// own radius needs to look round; the middle itself a single corner.
const ShadedShape& RingsOf(std::span<const Shade> shades, float radius);
// A row across at each shade up from the bottom.
const ShadedShape& BandsOf(std::span<const Shade> shades);
