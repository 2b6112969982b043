/*
 * Counts the triangles of one picture at several sizes, to show that a small one is drawn as an
 * octagon and a large one along finer outlines.
 */
#include "engine/draw/DrawList.h"

#include "support/EngineTest.h"

namespace {

using DrawListTest = EngineTest;

// Triangles drawn for a picture this many pixels across.
size_t TrianglesOf(const Sprite& sprite, float across) {
    DrawList list;
    list.Reset({1280, 720});
    list.Quad(sprite, Affine::From({400, 400}), {Vec2(-across / 2), Vec2(across / 2)}, {});
    return list.Indices().size() / 3;
}

TEST_F(DrawListTest, AMostlyClearPictureIsDrawnWithinItsOutlinesOnlyWhereThatSparesMoreThanItCosts) {
    const Sprite rays = Sprite::Load("Art/FX/Rays");
    ASSERT_FALSE(rays->shown.empty());
    EXPECT_GT(rays->outlinedFrom, 0);
    const size_t small = TrianglesOf(rays, 20), large = TrianglesOf(rays, 600);
    EXPECT_EQ(small, 16u) << "its hollow octagon";
    EXPECT_GT(large, small) << "its outlines";
    // outlinedFrom is an area in square pixels, so its root plus 1 is a side just past the limit.
    EXPECT_EQ(TrianglesOf(rays, std::sqrt(rays->outlinedFrom) + 1), large);
}

}  // namespace
