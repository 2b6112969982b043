#include "engine/draw/ShadedShapes.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr int FewestSides = 12, MostSides = 64;
// How far, in pixels, a ring's sides may fall inside its circle: never more than half the width over which its
// sharpest shade changes fully, so that an edge stays round, and within these bounds.
constexpr float SmallestGap = 1, LargestGap = 4;

// The width, as a share of the radius, over which the shades' steepest change would go from none to full colour.
float SharpestEdge(std::span<const Shade> shades) {
    float sharpest = 1;
    for (size_t k = 0; k + 1 < shades.size(); ++k) {
        const Color a = shades[k].color, b = shades[k + 1].color;
        const float change =
            std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
        if (change > 0) sharpest = std::min(sharpest, (shades[k + 1].at - shades[k].at) / change);
    }
    return sharpest;
}

// Nothing is drawn between two shades that would both round to clear.
bool IsClear(const Shade& shade) { return shade.color.a < 0.5f / 255; }

// Joins two rows of corners into a strip of triangles, closed into a loop if asked.
void Join(std::vector<uint16_t>& triangles, uint16_t inner, uint16_t outer, int count, bool loop) {
    for (int k = 0; k + (loop ? 0 : 1) < count; ++k) {
        const int next = (k + 1) % count;
        const auto a = uint16_t(inner + k), b = uint16_t(inner + next), c = uint16_t(outer + next),
                   d = uint16_t(outer + k);
        triangles.insert(triangles.end(), {a, d, c, a, c, b});
    }
}

// Shapes are made once for each set of shades and sides; bands have none.
ShadedShape& Kept(std::span<const Shade> shades, int sides, bool& isNew) {
    static std::map<std::vector<float>, ShadedShape> made;
    std::vector<float> key{float(sides)};
    for (const Shade& shade : shades)
        key.insert(key.end(), {shade.at, shade.color.r, shade.color.g, shade.color.b, shade.color.a});
    auto [kept, added] = made.try_emplace(std::move(key));
    isNew = added;
    return kept->second;
}

}  // namespace

const ShadedShape& RingsOf(std::span<const Shade> shades, int sides) {
    bool isNew = false;
    ShadedShape& shape = Kept(shades, sides, isNew);
    if (!isNew) return shape;
    std::vector<uint16_t> firsts;
    for (const Shade& shade : shades) {
        firsts.push_back(uint16_t(shape.corners.size()));
        const int count = shade.at > 0 ? sides : 1;
        for (int k = 0; k < count; ++k) {
            const float turn = 2 * Pi * float(k) / float(sides);
            const Vec2 at = Vec2(0.5f) + 0.5f * shade.at * Vec2(std::cos(turn), std::sin(turn));
            shape.corners.push_back({at, at, shade.color});
        }
    }
    for (size_t ring = 0; ring + 1 < shades.size(); ++ring) {
        if (IsClear(shades[ring]) && IsClear(shades[ring + 1])) continue;
        if (shades[ring].at > 0) {
            Join(shape.triangles, firsts[ring], firsts[ring + 1], sides, true);
            continue;
        }
        for (int k = 0; k < sides; ++k)
            shape.triangles.insert(shape.triangles.end(), {firsts[ring], uint16_t(firsts[ring + 1] + k),
                                                           uint16_t(firsts[ring + 1] + (k + 1) % sides)});
    }
    return shape;
}

const ShadedShape& BandsOf(std::span<const Shade> shades) {
    bool isNew = false;
    ShadedShape& shape = Kept(shades, 0, isNew);
    if (!isNew) return shape;
    for (const Shade& shade : shades)
        for (const float across : {0.0f, 1.0f})
            shape.corners.push_back({{across, shade.at}, {across, shade.at}, shade.color});
    for (size_t band = 0; band + 1 < shades.size(); ++band)
        if (!(IsClear(shades[band]) && IsClear(shades[band + 1])))
            Join(shape.triangles, uint16_t(band * 2), uint16_t(band * 2 + 2), 2, false);
    return shape;
}

int SidesFor(float radius, std::span<const Shade> shades) {
    const float gap = std::clamp(0.5f * SharpestEdge(shades) * radius, SmallestGap, LargestGap);
    if (radius <= gap) return FewestSides;
    // A side of a ring of n corners falls inside the circle by radius * (1 - cos(pi / n)).
    const int sides = int(std::ceil(Pi / std::acos(1 - gap / radius)));
    return std::clamp((sides + 3) / 4 * 4, FewestSides, MostSides);
}
