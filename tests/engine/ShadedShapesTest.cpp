#include "engine/draw/ShadedShapes.h"

#include <gtest/gtest.h>

namespace {

// How far a side of a ring of this many corners falls inside its circle, in pixels.
float Gap(float radius, int sides) { return radius * (1 - std::cos(Pi / float(sides))); }

const std::vector<Shade> SoftGlow{{0, Colors::White}, {0.5f, Colors::White.WithAlpha(0.4f)}, {1, Colors::Clear}};
// Full colour to clear over a fiftieth of the radius, as a thin bright rim.
const std::vector<Shade> HardRim{{0.9f, Colors::Clear}, {0.98f, Colors::White}, {1, Colors::Clear}};

TEST(ShadedShapesTest, AnEdgeStaysRoundWhereASoftGlowIsSparedCorners) {
    struct Case {
        const std::vector<Shade>& shades;
        float radius, largestGap;
    };
    for (const Case& c : {Case{HardRim, 100, 1}, Case{HardRim, 600, 4}, Case{SoftGlow, 100, 4}, Case{SoftGlow, 600, 4},
                          Case{SoftGlow, 3000, 4}}) {
        const int sides = SidesFor(c.radius, c.shades);
        EXPECT_LE(Gap(c.radius, sides), c.largestGap * 1.01f) << c.radius << " " << sides;
        EXPECT_GE(sides, 12);
        EXPECT_LE(sides, 64);
    }
    EXPECT_LT(SidesFor(300, SoftGlow), SidesFor(300, HardRim));
    EXPECT_LT(SidesFor(300, SoftGlow), SidesFor(600, SoftGlow));
}

TEST(ShadedShapesTest, RingsSkipWhatIsClearAndClosePerSide) {
    const std::vector<Shade> ring{{0, Colors::Clear}, {0.5f, Colors::Clear}, {0.8f, Colors::White}, {1, Colors::Clear}};
    const ShadedShape& shape = RingsOf(ring, 16);
    EXPECT_EQ(shape.corners.size(), 1 + 3 * 16u);
    // Two bands of two triangles a side; nothing from the middle to halfway out.
    EXPECT_EQ(shape.triangles.size(), 2 * 16 * 6u);
    EXPECT_EQ(&RingsOf(ring, 16), &shape) << "made once";
}

}  // namespace
