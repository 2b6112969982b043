// A flat shape as a loop of corners and the triangles that fill it. Each corner knows its way out, so one outline
// serves for a shape, its rim and its soft edge.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Math.h"

// Positive when `b` lies counter-clockwise of `a`.
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

struct Contour {
    // How far a curve's corners may stray from it, in rig units.
    static constexpr float CoarseTolerance = 0.05f;
    static constexpr float FineTolerance = 0.012f;

    // How a ribbon's width runs: even, narrowing to a point, or swelling and then narrowing.
    enum class Taper { Cord, Horn, Leaf };

    struct Corner {
        Vec2 position;
        // Moving each corner along it moves every side out by one unit.
        Vec2 normal;
    };

    // The loop must not cross itself. Fewer than three distinct points give an empty outline.
    static Contour Polygon(std::vector<Vec2> loop);
    // A band along a path, which may cross itself. One that ends where it began closes without a seam.
    static Contour Ribbon(std::vector<Vec2> path, float width, Taper taper);

    std::vector<Corner> corners;
    std::vector<uint16_t> triangles;
};
