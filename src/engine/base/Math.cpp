/*
 * Builds every rotation here on `Direction`, so quarter turns stay exact in `Affine::From` and
 * `Rotated`. Degenerate input such as a vector of no length or a collapsed map gets a fixed answer
 * before it can reach a division.
 */
#include "engine/base/Math.h"

#include <limits>

int RoundToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // A clamp lets NaN through, and casting NaN to int is undefined.
    if (std::isnan(value)) return 0;
    return int(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

Vec2 Normalized(Vec2 v) {
    constexpr float NearZero = 1e-5f;
    const float length = Length(v);
    return length > NearZero ? v / length : Vec2{};
}

Vec2 Direction(float degrees) {
    if (degrees == 0) return {1, 0};
    const Vec2 unit{std::cos(Radians(degrees)), std::sin(Radians(degrees))};
    // In floats the cosine of 90 degrees is about -4e-8; rounding gives exactly (0, 1).
    return std::fmod(degrees, 90.0f) == 0 ? glm::round(unit) : unit;
}

Vec2 Rotated(Vec2 v, float degrees) { return Affine::From({}, degrees).Vector(v); }

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
    const float distance = Distance(from, to);
    // A negative `maxDistance` fails the first test even for equal points, so the second keeps
    // them from dividing by zero.
    return distance <= maxDistance || distance == 0 ? to : Lerp(from, to, maxDistance / distance);
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 right = Direction(degrees);
    return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
}

Bounds Affine::Enclose(const Bounds& box) const {
    const Vec2 size = box.Size();
    // Absolute values add up how far both axes reach: a 4 by 2 box turned by 90 degrees becomes 2
    // by 4.
    return Bounds::Around(Point(box.Center()), glm::abs(x * size.x) + glm::abs(y * size.y));
}

Affine Affine::Inverse() const {
    const float determinant = x.x * y.y - x.y * y.x;
    if (determinant == 0) return {{}, {}, {}};
    Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, {}};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}
