/*
 * Checks the colliders that MapInfo sets around an arena and how its side walls move with the
 * camera. The fixture spawns both objects, links them through Init and stops the camera from
 * updating, so that a test can move the rig by hand and take one step for the walls to follow.
 */
#include "battle/arena/MapInfo.h"

#include "battle/camera/BattleCamera.h"
#include "engine/physics/Collider.h"
#include "support/EngineTest.h"

namespace {

class ArenaLimits : public EngineTest {
protected:
    ArenaLimits() {
        camera->Init(map);
        // There are no fighters to follow: the tests move the rig.
        camera->SetEnabled(false);
        Step();
    }

    // The faces that fighters run into: the inner sides of the two walls.
    float LeftFace() const { return map->leftCollider->WorldBounds().max.x; }
    float RightFace() const { return map->rightCollider->WorldBounds().min.x; }

    Ref<BattleCamera> camera = Spawn(R"({"BattleCamera": {}, "children": [
        {"name": "View", "Camera": {}, "CameraShake": {}},
        {"name": "FlashFX", "SpriteRenderer": {}}, {"name": "BlackFX", "SpriteRenderer": {}}]})")
                                   ->GetComponent<BattleCamera>();
    // The floor picture is 64 units high, so it reaches down to -40.
    Ref<MapInfo> map = Spawn(R"({"MapInfo": {"left": -300, "right": 300, "sky": 200, "ground": 0}, "children": [
        {"name": "p1SpawmPoint"}, {"name": "p2SpawmPoint"},
        {"name": "MapGround", "position": [0, 24], "SpriteRenderer": {"sprite": "Art/Arenas/Ring/Ground"}}]})")
                           ->GetComponent<MapInfo>();
};

TEST_F(ArenaLimits, TheFloorAndCeilingCloseTheArenaAndTheBoundTakesInTheFloorPicture) {
    // From the picture's lower edge at -40 up to the sky at 200 is a height of 240 around 80.
    EXPECT_EQ(map->MapBound(), Bounds::Around({0, 80}, {600, 240}));
    // The floor's upper face lies at the ground height of 0, and it reaches 500 units past the
    // arena on either side.
    EXPECT_EQ(map->botCollider->WorldBounds(), Bounds::Around({0, -50}, {1600, 100}));
    EXPECT_EQ(map->topCollider->WorldBounds().min.y, 200);
    EXPECT_EQ(map->botCollider->Obj().layer, Layer::MAP);
    EXPECT_EQ(map->leftCollider->Obj().layer, Layer::WALL);
}

TEST_F(ArenaLimits, TheWallsStandInsideTheViewButNeverOutsideTheArena) {
    camera->Obj().SetPosition({40, 37});
    Step();
    EXPECT_NEAR(LeftFace(), 40 + camera->GetLeft() + 5, 1e-3);
    EXPECT_NEAR(RightFace(), 40 + camera->GetRight() - 5, 1e-3);

    camera->Obj().SetPosition({-290, 37});
    Step();
    // The view would reach past the arena here, so the wall stops 5 units inside the limit of
    // -300.
    EXPECT_NEAR(LeftFace(), -295, 1e-3);
    camera->Obj().SetPosition({290, 37});
    Step();
    EXPECT_NEAR(RightFace(), 295, 1e-3);
}

}  // namespace
