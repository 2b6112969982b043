/*
 * Holds every arena in the list at the end to two demands: its layers cover the widest view from
 * any place the camera can take, and its pictures stay within a memory budget. The fixture loads
 * the arena's template next to a bare camera, and the layers are measured after the camera has
 * moved.
 */
#include "battle/arena/MapInfo.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "support/EngineTest.h"

#include <set>

namespace {

class ShippedArena : public EngineTest, public testing::WithParamInterface<const char*> {
protected:
    // Keeps MapInfo from updating; its limits can still be read from the component.
    ShippedArena() { map->SetEnabled(false); }

    // Takes the lower corner of the first picture and the upper corner of the last, so the
    // pictures must stand in the template from left to right.
    Bounds Extent(const char* layer) const {
        const auto pictures = arena->FindChild(layer)->GetComponentsInChildren<SpriteRenderer>();
        return {pictures.front()->WorldBounds().min, pictures.back()->WorldBounds().max};
    }

    Ref<Object> camera = Spawn(R"({"Camera": {}})");
    Ref<Object> arena = Resources::LoadTemplate(std::string("Map/") + GetParam()).Instantiate();
    Ref<MapInfo> map = arena->GetComponent<MapInfo>();
};

// The slow-motion focus ignores the arena's limits, so the view may be centred wherever a fighter can be.
TEST_P(ShippedArena, FillsTheWidestViewWhereverAFighterCanBe) {
    constexpr float HalfHeight = 70;
    // A view 140 units high at 21:9 is about 327 units wide.
    const Vec2 viewSize = Vec2(21.0f / 9, 1) * (2 * HalfHeight);
    for (const float x : {map->left, 0.0f, map->right}) {
        for (const float y : {16.0f, 50.0f, 75.0f, map->sky}) {
            SCOPED_TRACE(testing::Message() << "camera at " << x << ", " << y);
            camera->SetPosition({x, y});
            // Gives the layers time to follow the camera before they are measured.
            Step(2);
            const Bounds view = Bounds::Around({x, y}, viewSize);
            for (const char* layer : {"Sky", "Far", "Mid", "Near", "Ground"}) {
                EXPECT_LE(Extent(layer).min.x, view.min.x) << layer;
                EXPECT_GE(Extent(layer).max.x, view.max.x) << layer;
            }
            EXPECT_GE(Extent("Sky").max.y, view.max.y);
            EXPECT_LE(Extent("Ground").min.y, view.min.y);
            // A layer's lower edge may show only if the ground covers it, so it must not lie above
            // both the view's bottom and the ground's top.
            for (const char* layer : {"Sky", "Mid", "Near"})
                EXPECT_LE(Extent(layer).min.y, std::max(view.min.y, Extent("Ground").max.y)) << layer << " floats";
        }
    }
}

TEST_P(ShippedArena, KeepsItsPicturesUnderSixteenMegabytes) {
    std::set<std::string> seen;
    float bytes = 0;
    // A picture used by several renderers is counted once, by its path, at 4 bytes per pixel. One
    // of 1024 by 1024 takes 4 MB, so four of them would already reach the limit.
    for (const Ref<SpriteRenderer>& renderer : arena->GetComponentsInChildren<SpriteRenderer>())
        if (renderer->sprite && seen.insert(renderer->sprite->path).second)
            bytes += renderer->sprite->raster.x * renderer->sprite->raster.y * 4;
    EXPECT_LT(bytes, 16 << 20);
}

INSTANTIATE_TEST_SUITE_P(All, ShippedArena,
                         testing::Values("Pagodas", "Bamboo", "Ring", "Glacier", "Volcano", "Rooftops"),
                         [](const auto& test) { return std::string(test.param); });

}  // namespace
