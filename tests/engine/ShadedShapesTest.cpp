/*
 * Checks the rings of corners and triangles that RingsOf makes from a list of shades. One test
 * measures how far the rings stray from a true circle, the other adds up triangle areas to find
 * gaps or overlaps. Positions are centred on (0.5, 0.5) and the outermost ring has radius 0.5,
 * whatever the radius in pixels.
 */
#include "engine/draw/ShadedShapes.h"

#include <gtest/gtest.h>

namespace {

const std::vector<Shade> SoftGlow{{0, Colors::White}, {0.5f, Colors::White.WithAlpha(0.4f)}, {1, Colors::Clear}};
// Full colour to clear over a fiftieth of the radius, as a thin bright rim.
const std::vector<Shade> HardRim{{0.9f, Colors::Clear}, {0.98f, Colors::White}, {1, Colors::Clear}};

// The corners of each ring, from the middle out.
std::vector<int> RingSizes(const ShadedShape& shape) {
    std::vector<int> sizes;
    // Starts at -1 so that the first corner opens a ring, even at distance 0. Rings are told apart
    // by distance alone, so the corners of one ring must follow one another.
    float last = -1;
    for (const MeshVertex& corner : shape.corners) {
        const float out = glm::length(corner.position - Vec2(0.5f));
        if (std::abs(out - last) > 1e-4f) sizes.push_back(0);
        ++sizes.back();
        last = out;
    }
    return sizes;
}

// Signed: negative when the corners turn the other way, 0 when they lie on one line.
float AreaOf(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
    const Vec2 u = b.position - a.position, v = c.position - a.position;
    return 0.5f * (u.x * v.y - u.y * v.x);
}

// How far a side of a ring of this many corners falls inside its circle, in pixels.
float Gap(float radius, int sides) { return radius * (1 - std::cos(Pi / float(sides))); }

TEST(ShadedShapesTest, AnEdgeStaysRoundWhereASoftGlowIsSparedCorners) {
    struct Case {
        const std::vector<Shade>& shades;
        float radius, largestGap;
    };
    for (const Case& c : {Case{HardRim, 100, 1}, Case{HardRim, 600, 4}, Case{SoftGlow, 100, 4}, Case{SoftGlow, 600, 4},
                          Case{SoftGlow, 3000, 4}}) {
        const std::vector<int> sizes = RingSizes(RingsOf(c.shades, c.radius));
        ASSERT_EQ(sizes.size(), c.shades.size());
        EXPECT_LE(Gap(c.radius, sizes.back()), c.largestGap * 1.01f) << c.radius;
        EXPECT_TRUE(std::is_sorted(sizes.begin(), sizes.end())) << "no inner ring has more corners than one outside it";
        // At a radius of 3000 pixels, 64 corners leave a gap of 3000 * 0.0012 = 3.6, still within
        // 4.
        EXPECT_LE(sizes.back(), 64);
    }
    EXPECT_LT(RingSizes(RingsOf(SoftGlow, 300)).back(), RingSizes(RingsOf(HardRim, 300)).back());
    EXPECT_LT(RingSizes(RingsOf(SoftGlow, 300))[1], RingSizes(RingsOf(SoftGlow, 300))[2]);
}

TEST(ShadedShapesTest, RingsOfDifferentCornersTileTheirShadesWithoutGapsOrOverlaps) {
    const std::vector<Shade> ring{{0, Colors::Clear}, {0.3f, Colors::Clear}, {0.6f, Colors::White}, {1, Colors::Clear}};
    for (const std::vector<Shade>* shades : {&ring, &SoftGlow}) {
        const ShadedShape& shape = RingsOf(*shades, 400);
        const std::vector<int> sizes = RingSizes(shape);
        float area = 0;
        // Written with k + 2 so that an empty list does not wrap below zero.
        for (size_t k = 0; k + 2 < shape.triangles.size(); k += 3) {
            const float part = AreaOf(shape.corners[shape.triangles[k]], shape.corners[shape.triangles[k + 1]],
                                      shape.corners[shape.triangles[k + 2]]);
            ASSERT_GT(part, 0) << "all turn the same way, none flat";
            area += part;
        }
        // What lies within the outer ring, less the clear middle of the first shape.
        const auto polygon = [](float radius, int sides) {
            return 0.5f * sides * radius * radius * std::sin(2 * Pi / sides);
        };
        // The first shape is clear from 0 to 0.3 of the radius, which is 0.15 in these positions,
        // and no triangles cover that part.
        const float clearMiddle = shades == &ring ? polygon(0.15f, sizes[1]) : 0;
        EXPECT_NEAR(area, polygon(0.5f, sizes.back()) - clearMiddle, 1e-4f);
    }
    EXPECT_EQ(&RingsOf(ring, 400), &RingsOf(ring, 400)) << "made once";
}

}  // namespace
