/*
 * Checks the small components that move scenery: clouds, camera-driven layers, scrolling textures,
 * the fighter's marker and position locks. Each test spawns the component from a JSON template,
 * advances a number of frames and compares positions. Sixty frames make one second.
 */
#include "battle/arena/CharacterIndicator.h"
#include "engine/draw/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace {

using Scenery = EngineTest;

TEST_F(Scenery, ACloudGoesOnFromWhereItStandsAndStartsOverAtTheFarEnd) {
    const Ref<Object> cloud = Spawn(R"({"children": [
        {"name": "End", "position": [100, 0]},
        {"name": "Cloud", "position": [0, 7], "MovingCloud": {"TargetPoint": "End", "MovingTime": 4}}]})")
                                  ->FindChild("Cloud");
    Step(60);
    EXPECT_NEAR(cloud->Position().x, 50, 0.1);
    Step(90);
    // The cloud covers the 200 units from -100 to 100 in 4 seconds, 50 per second. After 2.5
    // seconds it would be at 125, so it has started over at -100 and gone 25 further.
    EXPECT_NEAR(cloud->Position().x, -75, 0.1);
    EXPECT_EQ(cloud->Position().y, 7);
}

TEST_F(Scenery, ALayerTakesItsShareOfTheCamerasMovementOnEachAxis) {
    const Ref<Object> layer =
        Spawn(R"({"position": [1, 2], "MovingForgeGround": {"MovingPercent": [0.5, 0.25], "CenterPos": [0, 40]}})");
    Step(2);
    EXPECT_EQ(layer->Position(), Vec2(1, 2)) << "there is no camera yet";
    Spawn(R"({"position": [100, 60], "Camera": {}})");
    Step(2);
    // The camera is (100, 20) away from the centre. Half of 100 and a quarter of 20 give (50, 5),
    // added to the layer's own (1, 2).
    EXPECT_EQ(layer->Position(), Vec2(51, 7));
}

TEST_F(Scenery, ATextureScrollsWithTheTimeSinceTheRunBegan) {
    Step(60);
    const Ref<Object> mist = Spawn(R"({"SpriteRenderer": {}, "Parallax": {"speed": 0.25}})");
    Step(60);
    // Two seconds at 0.25 make 0.5, although the object has existed for only one of them.
    EXPECT_NEAR(mist->GetComponent<SpriteRenderer>()->textureOffset.x, 0.5, 1e-3);
}

TEST_F(Scenery, TheMarkerRidesOverTheShadowAndHidesWithoutAFighter) {
    const Ref<Object> marker = Spawn(R"({"CharacterIndicator": {"offset": [0, 20]}})");
    Step();
    EXPECT_FALSE(marker->IsActiveSelf());

    const Ref<Object> fighter =
        Spawn(R"({"position": [30, 10], "children": [{"name": "SHADOW", "position": [4, -10]}]})");
    marker->GetComponent<CharacterIndicator>()->Follow(fighter);
    Step();
    // The x comes from the shadow, 30 + 4, while the height is the fighter's 10 plus the offset of
    // 20.
    EXPECT_EQ(marker->Position(), Vec2(34, 30));

    fighter->FindChild("SHADOW")->Destroy();
    // Lets the old shadow disappear before another of the same name is created.
    Step();
    Object::Create("SHADOW", fighter)->SetLocalPosition({-2, -10});
    Step();
    EXPECT_EQ(marker->Position(), Vec2(28, 30)) << "it finds the shadow of a new skeleton";

    fighter->Destroy();
    Step(2);
    EXPECT_FALSE(marker->IsActiveSelf());
}

TEST_F(Scenery, APositionLockHoldsOnlyItsAxes) {
    const Ref<Object> parent = Spawn(R"({"children": [
        {"name": "Locked", "ConsistentPosition": {"YConsistent": true, "Position": [9, 1]}}]})");
    parent->SetPosition({20, 50});
    Step();
    // Only y is locked, to 1 in world space; x follows the parent and the 9 is ignored.
    EXPECT_EQ(parent->FindChild("Locked")->Position(), Vec2(20, 1));
}

}  // namespace
