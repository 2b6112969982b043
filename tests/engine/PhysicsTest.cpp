/*
 * Checks ray, shape and overlap queries and one bouncing body against a shared floor. The expected
 * numbers follow from the geometry, so a change to a size or position in a spawned object changes
 * them too.
 */
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

struct PhysicsTest : EngineTest {
    static std::vector<std::string> Names(const std::vector<CastHit>& hits) {
        std::vector<std::string> names;
        for (const CastHit& hit : hits) names.push_back(hit.Obj().name);
        return names;
    }

    // The top of the floor lies at y = 0 and spans x from -800 to 800.
    Ref<Object> floor = Spawn(R"({"layer": "MAP", "position": [0, -50], "BoxCollider": {"size": [1600, 100]}})");
};

TEST_F(PhysicsTest, RaysCountTouchingAndHitWhereTheyStartInside) {
    const auto down = [](float y, float length) { return Physics::Raycast({213.7f, y}, {0, -1}, length, Layer::MAP); };
    EXPECT_NEAR(down(13.3f, 13.3f).value().point.y, 0, 1e-4f);
    EXPECT_EQ(down(40, 100).value().normal, Vec2(0, 1));
    EXPECT_FALSE(down(13.3f, 13.2f));
    EXPECT_EQ(down(-7, 5).value().point, Vec2(213.7f, -7));
    EXPECT_FALSE(Physics::Raycast({0, 1}, {1, 0}, 5000, Layer::MAP));
    EXPECT_FALSE(Physics::Raycast({0, 1}, {0, -1}, 5, Layer::WALL));
    // Turned by 45 degrees, the box reaches half its diagonal downwards, 2.83, so it stops after
    // 27.17.
    EXPECT_NEAR(Physics::BoxCast({700, 30}, {4, 4}, 45, {0, -1}, 99, Layer::MAP).at(0).distance, 30 - std::sqrt(8.0f),
                1e-3f);
}

TEST_F(PhysicsTest, ResultsComeNearestFirstThenInCreationOrder) {
    const Ref<Object> far = Spawn(R"({"name": "far", "position": [30, 9], "CapsuleCollider": {"size": [4, 12]}})");
    Spawn(R"({"name": "near", "position": [10, 9], "scale": 2, "CircleCollider": {"radius": 1}})");
    far->SetActive(false);
    EXPECT_THAT(Names(Physics::OverlapBox({20, 9}, {40, 2}, 0, Layer::Default)), ElementsAre("near"));
    far->SetActive(true);
    // Switching an object off and on does not cost it its earlier place in the order.
    EXPECT_THAT(Names(Physics::OverlapBox({20, 9}, {40, 2}, 0, Layer::Default)), ElementsAre("far", "near"));
    // The direction need not have length 1. The circle meets "near" after 10 - 2 - 1 = 7 and "far"
    // after 30 - 2 - 1 = 27, just at the end of the cast.
    EXPECT_THAT(Names(Physics::CircleCast({0, 9}, 1, {5, 0}, 27, Layer::Default)), ElementsAre("near", "far"));
    EXPECT_THAT(Names(Physics::OverlapBox({20, 9}, {40, 2}, 90, Layer::Default)), ElementsAre());
    EXPECT_THAT(Names(Physics::OverlapCircle({32, 15}, 0.5f, Layer::Default)), ElementsAre()) << "the ends are round";

    far->SetPosition({100, 9});
    // The overlap runs from x = 98 to 99, and the point is its middle.
    EXPECT_EQ(Physics::OverlapBox({95, 10}, {8, 2}, 0, Layer::Default).at(0).point, Vec2(98.5f, 10));
}

TEST_F(PhysicsTest, ABodyBouncesComesToRestAndReportsItsContacts) {
    const auto body =
        Spawn(R"({"position": [0, 20], "CircleCollider": {"radius": 1}, "RigidBody": {}})")->GetComponent<RigidBody>();
    int began = 0, ended = 0;
    body->ContactBegan.Subscribe(this, [&](Ref<Collider>) { ++began; });
    body->ContactEnded.Subscribe(this, [&](Ref<Collider>) { ++ended; });
    body->AddForce({1800, 0});
    Wait(3);
    EXPECT_NEAR(body->Obj().Position().y, 1, 0.05f);
    EXPECT_GT(body->Obj().Position().x, 10);
    EXPECT_LT(Length(body->velocity), 0.1f);
    EXPECT_THAT(began, testing::AllOf(testing::Ge(2), testing::Le(4)));
    // The last contact, with the body at rest, does not end.
    EXPECT_EQ(ended, began - 1);
}

}  // namespace
