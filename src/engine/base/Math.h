// The engine's plane geometry and colours. Angles are degrees, counter-clockwise; y points up.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <numbers>

using Vec2 = glm::vec2;

inline constexpr float Pi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) { return degrees * (Pi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / Pi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Not clamped: eases overshoot through it.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}

// Halves go to the even neighbour; values beyond an int saturate.
int RoundToInt(double value);

inline float Length(Vec2 v) { return glm::length(v); }
inline float Distance(Vec2 a, Vec2 b) { return glm::distance(a, b); }
inline float Dot(Vec2 a, Vec2 b) { return glm::dot(a, b); }
inline float AngleOf(Vec2 v) { return Degrees(std::atan2(v.y, v.x)); }
// A vector of near-zero length gives zero.
Vec2 Normalized(Vec2 v);
// The unit vector at an angle; exact at the quarter turns.
Vec2 Direction(float degrees);
Vec2 Rotated(Vec2 v, float degrees);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance);

// An axis-aligned rectangle.
struct Bounds {
    Vec2 min, max;

    static Bounds Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    Vec2 Extents() const { return Size() * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Bounds Intersection(const Bounds& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Bounds&) const = default;
};

// A map of the plane, given by where it takes the two axes and the origin.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin;

    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});
    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    Bounds Enclose(const Bounds& box) const;
    // A map that collapses the plane has no inverse; it gives the map to zero.
    Affine Inverse() const;
    // Applies `inner` first.
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
};

// Straight (not premultiplied) colour, 0 to 1 a channel.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
}  // namespace Colors
