// The one convex shape of the physics: a turned box with rounded corners. Points, circles and capsules are
// boxes without width or height.
#pragma once

#include <optional>

#include "engine/base/Math.h"

struct Shape {
    Vec2 center;
    // Half the size of the box inside the rounding.
    Vec2 extents;
    float radius = 0;
    // The unit direction of the box's x axis.
    Vec2 axis{1, 0};

    Bounds Enclosure() const;
    // The point itself when it is inside.
    Vec2 ClosestPoint(Vec2 point) const;
};

struct Contact {
    Vec2 point;
    // Out of the shape that was struck.
    Vec2 normal;
    float distance = 0;
};

// Where `mover` first touches `obstacle` on its way along a unit direction. Touching counts, within a small
// tolerance; shapes that overlap from the start meet at distance 0, at a point that lies in the overlap.
std::optional<Contact> Sweep(Shape mover, Vec2 direction, float distance, const Shape& obstacle);
