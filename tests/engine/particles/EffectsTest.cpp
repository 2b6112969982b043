/*
 * Spawns particle systems, flares, ribbons and afterglows from JSON, steps the engine and checks
 * what they would draw or how many particles live. Drawn gathers the geometry of an object and its
 * children into a draw list, and Extent reduces that to a bounding box for comparison with sizes
 * worked out by hand. Sixty steps make one second, which the expected numbers rely on.
 */
#include "engine/particles/ParticleSystem.h"
#include "support/EngineTest.h"

namespace {

using testing::FloatNear;

class EffectsTest : public EngineTest {
protected:
    // What the object's effects draw, in world units.
    static DrawList Drawn(Ref<Object> object) {
        DrawList list;
        list.Reset({});
        // Set after Reset, and centred on the origin with room for the positions used in these
        // tests.
        list.state.clip = Bounds::Around({}, Vec2(1e6f));
        for (const auto& effect : object->GetComponentsInChildren<Effect>()) effect->Draw(list);
        return list;
    }

    static Bounds Extent(Ref<Object> object) {
        const DrawList list = Drawn(object);
        // The box grows from the first vertex, not from zero, so an effect far from the origin is
        // not stretched back to it. When nothing was drawn, at() throws and the test fails there.
        Bounds extent{list.Vertices().at(0).position, list.Vertices().at(0).position};
        for (const auto& vertex : list.Vertices())
            extent = {glm::min(extent.min, vertex.position), glm::max(extent.max, vertex.position)};
        return extent;
    }

    static int Count(Ref<Object> object) { return object->GetComponent<ParticleSystem>()->ParticleCount(); }
};

TEST_F(EffectsTest, ABurstWaitsForItsDelayAndDiesWithItsLife) {
    const auto object = Spawn(R"({"ParticleSystem": {"burst": 7, "delay": 0.5, "life": 0.5}})");
    Wait(0.4f);
    EXPECT_EQ(Count(object), 0);
    Wait(0.2f);
    EXPECT_EQ(Count(object), 7);
    // Now at 1.1 s. The particles were born at 0.5 s and lived for 0.5 s.
    Wait(0.5f);
    EXPECT_EQ(Count(object), 0);

    // Switching the object off and on has to bring back the delay as well as the burst, so the
    // seven are counted after 0.6 s.
    object->SetActive(false);
    object->SetActive(true);
    Wait(0.6f);
    EXPECT_EQ(Count(object), 7) << "it starts over when it is enabled";
}

TEST_F(EffectsTest, AStreamFollowsItsOwnClock) {
    const struct {
        std::string fields;
        float timeScale;
        int expected;
    } cases[] = {
        {R"("duration": 0)", 1, 40}, {R"("duration": 0.5)", 1, 20}, {R"("simulationSpeed": 2)", 1, 80},
        {R"("prewarm": 2)", 1, 120}, {R"("duration": 0)", 0, 0},    {R"("unscaledTime": true)", 0, 40},
    };
    // A life of 9 s means that no particle dies within the second that is stepped, so the count is
    // what was emitted. At 40 a second, a duration of 0.5 gives 20, double speed gives 80, and a
    // prewarm of 2 s adds 80 to the usual 40. A duration of 0 does not end the stream.
    for (const auto& [fields, timeScale, expected] : cases) {
        Time::SetScale(timeScale);
        const auto object = Spawn(R"({"ParticleSystem": {"rate": 40, "life": 9, )" + fields + "}}");
        Step(60);
        EXPECT_NEAR(Count(object), expected, 5) << fields;
    }
}

TEST_F(EffectsTest, ParticlesAreScaledAndMirroredWithTheObjectAndStayBehindInWorldSpace) {
    for (const bool worldSpace : {false, true}) {
        const auto object =
            Spawn(R"({"scale": 2, "ParticleSystem": {"burst": 1, "angle": 0, "speed": 10, "life": 9}})");
        object->GetComponent<ParticleSystem>()->worldSpace = worldSpace;
        // Facing left, the particle flies 10 units a second times the scale of 2, so after one
        // second it is at x -20.
        object->SetRight({-1, 0});
        Step(60);
        // Moved only after the flight, so that a particle in local space follows to y 50 while one
        // in world space stays at 0.
        object->SetPosition({0, 50});
        EXPECT_THAT(Extent(object).Center().x, FloatNear(-20, 0.01f));
        EXPECT_THAT(Extent(object).Center().y, FloatNear(worldSpace ? 0 : 50, 0.01f));
        EXPECT_THAT(Extent(object).Size().x, FloatNear(2, 0.01f));
    }
}

TEST_F(EffectsTest, EffectsLeaveTheRulesRandomNumbersAlone) {
    // A copy, not a reference. The two sources agree on their next number only if the effects took
    // none from the shared one.
    RandomSource before = Random::Rules();
    Spawn(R"({"ParticleSystem": {"rate": 100}, "Bolt": {}, "Flare": {"flicker": 0.5}})");
    Step(10);
    EXPECT_EQ(Random::Rules().Next(), before.Next());
}

TEST_F(EffectsTest, AFlareFollowsItsCurveAndEndsAsItIsTold) {
    const auto flare = [](std::string ending) {
        return Spawn(R"({"Flare": {"size": 10, "life": 1, "scale": [[0, 0], [0.5, 1], [1, 3]], "ending": ")" + ending +
                     "\"}}");
    };
    const auto hiding = flare("Hide"), holding = flare("Hold"), looping = flare("Loop");
    // 45 steps are 0.75 s, halfway between the keys (0.5, 1) and (1, 3), so the scale is 2 and the
    // size 20. At 1.25 s the held flare stays at scale 3, while the looping one is 0.25 s into its
    // second round at scale 0.5.
    Step(45);
    EXPECT_THAT(Extent(hiding).Size().x, FloatNear(20, 0.01f));
    Step(30);
    EXPECT_TRUE(Drawn(hiding).Vertices().empty());
    EXPECT_THAT(Extent(holding).Size().x, FloatNear(30, 0.01f));
    EXPECT_THAT(Extent(looping).Size().x, FloatNear(5, 0.01f));
}

TEST_F(EffectsTest, ARibbonCoversOnlyTheRecentWay) {
    // At one unit a frame, the point from frame 30 is 0.5 s old at frame 60 and the one from frame
    // 29 about 0.517 s. A life of 0.51 falls between them, so rounding cannot decide which points
    // remain.
    const auto object = Spawn(R"({"Ribbon": {"width": 4, "life": 0.51}})");
    for (int frame = 1; frame <= 60; ++frame) {
        object->SetPosition({frame, 0});
        Step();
    }
    EXPECT_EQ(Extent(object), (Bounds{{30, -2}, {60, 2}}));
}

TEST_F(EffectsTest, AnAfterglowOutlastsItsParentAndThenGoes) {
    const auto parent = Spawn(R"({"position": [5, 0], "children": [
        {"name": "Look", "Afterglow": {"seconds": 0.5}, "ParticleSystem": {"rate": 60, "life": 9}}]})");
    const auto look = parent->FindChild("Look");
    Step(10);
    parent->Destroy();
    Step();
    // Counted after the step in which the parent goes. An equal count ten steps later shows that
    // emission has stopped while the living particles stay.
    const int made = Count(look);
    Step(10);
    EXPECT_FALSE(parent);
    EXPECT_EQ(look->Position(), Vec2(5, 0));
    EXPECT_EQ(Count(look), made);
    // More than the afterglow's half second has now passed since the parent went, so the reference
    // to the child tests false.
    Wait(0.5f);
    EXPECT_FALSE(look);
}

TEST_F(EffectsTest, AnAfterglowAlsoOutlastsAParentWhoseTimeRunsOut) {
    const auto parent = Spawn(R"({"children": [{"name": "Look", "Afterglow": {"seconds": 0.5}}]})");
    const auto look = parent->FindChild("Look");
    parent->Destroy(0.1f);
    // The parent goes at 0.1 s, so the child has used about 0.2 s of its 0.5 s.
    Wait(0.3f);
    EXPECT_FALSE(parent);
    EXPECT_TRUE(look);
}

// An empty curve, keys that run backwards, a life that may be zero and a bolt without segments
// must each throw while spawning, before an effect could run on them.
TEST_F(EffectsTest, BadValuesAreRefusedWhenTheyLoad) {
    for (const char* text : {R"({"Flare": {"alpha": []}})", R"({"Flare": {"alpha": [[0.5, 1], [0.2, 0]]}})",
                             R"({"ParticleSystem": {"life": [0, 1]}})", R"({"Bolt": {"segments": 0}})"})
        EXPECT_THROW(Spawn(text), AssetError) << text;
}

}  // namespace
