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

// Joins a loop of corners to the loop round it, both starting at the same angle and going the same way round. The
// loops may have different numbers of corners; a loop of one is the middle.
void Join(std::vector<uint16_t>& triangles, uint16_t inner, int innerCount, uint16_t outer, int outerCount) {
    for (int i = 0, o = 0; i < innerCount || o < outerCount;) {
        const auto a = uint16_t(inner + i % innerCount), b = uint16_t(outer + o % outerCount);
        // Each step moves along whichever loop's next corner comes first.
        if (o < outerCount && (i == innerCount || (o + 1) * innerCount <= (i + 1) * outerCount)) {
            triangles.insert(triangles.end(), {a, b, uint16_t(outer + (o + 1) % outerCount)});
            ++o;
        } else {
            if (innerCount > 1) triangles.insert(triangles.end(), {a, b, uint16_t(inner + (i + 1) % innerCount)});
            ++i;
        }
    }
}

// Shapes are made once for each set of shades and of corners to each; bands have none.
ShadedShape& Kept(std::span<const Shade> shades, std::span<const int> counts, bool& isNew) {
    static std::map<std::vector<float>, ShadedShape> made;
    std::vector<float> key{float(counts.size())};
    key.insert(key.end(), counts.begin(), counts.end());
    for (const Shade& shade : shades)
        key.insert(key.end(), {shade.at, shade.color.r, shade.color.g, shade.color.b, shade.color.a});
    auto [kept, added] = made.try_emplace(std::move(key));
    isNew = added;
    return kept->second;
}

// Enough sides that a ring of this radius, in pixels, falls inside its circle by no more than the gap.
int SidesWithin(float radius, float gap) {
    if (radius <= gap) return FewestSides;
    // A side of a ring of n corners falls inside the circle by radius * (1 - cos(pi / n)).
    const int sides = int(std::ceil(Pi / std::acos(1 - gap / radius)));
    return std::clamp((sides + 3) / 4 * 4, FewestSides, MostSides);
}

float GapFor(float radius, std::span<const Shade> shades) {
    return std::clamp(0.5f * SharpestEdge(shades) * radius, SmallestGap, LargestGap);
}

}  // namespace

const ShadedShape& RingsOf(std::span<const Shade> shades, float radius) {
    const float gap = GapFor(radius, shades);
    std::vector<int> counts;
    for (const Shade& shade : shades) counts.push_back(shade.at > 0 ? SidesWithin(shade.at * radius, gap) : 1);
    bool isNew = false;
    ShadedShape& shape = Kept(shades, counts, isNew);
    if (!isNew) return shape;
    std::vector<uint16_t> firsts;
    for (size_t ring = 0; ring < shades.size(); ++ring) {
        firsts.push_back(uint16_t(shape.corners.size()));
        for (int k = 0; k < counts[ring]; ++k) {
            const float turn = 2 * Pi * float(k) / float(counts[ring]);
            const Vec2 at = Vec2(0.5f) + 0.5f * shades[ring].at * Vec2(std::cos(turn), std::sin(turn));
            shape.corners.push_back({at, at, shades[ring].color});
        }
    }
    for (size_t ring = 0; ring + 1 < shades.size(); ++ring)
        if (!(IsClear(shades[ring]) && IsClear(shades[ring + 1])))
            Join(shape.triangles, firsts[ring], counts[ring], firsts[ring + 1], counts[ring + 1]);
    return shape;
}

const ShadedShape& BandsOf(std::span<const Shade> shades) {
    bool isNew = false;
    ShadedShape& shape = Kept(shades, {}, isNew);
    if (!isNew) return shape;
    for (const Shade& shade : shades)
        for (const float across : {0.0f, 1.0f})
            shape.corners.push_back({{across, shade.at}, {across, shade.at}, shade.color});
    for (size_t band = 0; band + 1 < shades.size(); ++band) {
        if (IsClear(shades[band]) && IsClear(shades[band + 1])) continue;
        const auto below = uint16_t(band * 2), above = uint16_t(below + 2);
        shape.triangles.insert(shape.triangles.end(),
                               {below, above, uint16_t(above + 1), below, uint16_t(above + 1), uint16_t(below + 1)});
    }
    return shape;
}
