/*
 * Checks the driver through its text commands: refusals, the clocks, faults, screens, touches and
 * the seeded monkey. The fixture starts the game in an empty scene, and each test writes the
 * templates that it spawns. Options have to be set before the game starts, since the driver copies
 * them when it is made. The touch tests add a pad of two buttons and record the clicks that reach
 * them.
 */
#include "engine/controls/TouchControls.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "support/ScenarioTest.h"

namespace {

using testing::HasSubstr;

class FaultyOnQuit : public Component {
public:
    // Using the empty reference raises a fault while the game is quitting, after the last frame.
    void OnApplicationQuit() override { Ref<Object>()->Destroy(); }
};
REGISTER_COMPONENT(FaultyOnQuit);

class DriverTest : public ScenarioTest {
protected:
    DriverTest() { options.scene = "Scenes/Empty"; }
};

TEST_F(DriverTest, ABadCommandIsRefusedWithItsReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"dance", "unknown command"},      {"wait", "usage: wait S"},        {"wait 1 2", "usage"},
        {"wait soon", "not a number"},     {"wait inf", "not a number"},     {"network maybe", "on or off"},
        {"spawn No/Such", "No/Such.json"}, {"shot /no/such/a.png", "a.png"},
    };
    for (const auto& [command, reason] : cases) EXPECT_THAT(Try(command)["error"].AsString(), HasSubstr(reason));
    // Unlike `Try`, `Do` throws when a command in the list fails.
    EXPECT_THROW(Do("wait 1; dance"), std::runtime_error);
}

TEST_F(DriverTest, OnlyTheWallClockRunsWhileSuspendedAndItCarriesOverARestart) {
    const Clock::Instant start = Game().clock.now;
    // Game time counts 1 + 1 = 2 seconds. The wall clock counts 1 + 2 + 1 + 59 = 63. The second
    // `suspend` must not count, or the single `resume` would leave the game suspended.
    Do("wait 1; suspend; suspend; wait 2; resume; wait 1; clock 59");
    EXPECT_NEAR(Time::Now(), 2, 0.001);
    Restart();
    EXPECT_EQ(std::chrono::round<std::chrono::seconds>(Game().clock.now - start).count(), 63);
}

TEST_F(DriverTest, AFaultIsReportedEvenFromTheLastMoment) {
    assets.Write("Faulty.json", R"({"FaultyOnQuit": {}})");
    Do("spawn Faulty");
    // The fault comes only when the game quits, after this body has ended, so the fixture has to
    // be told to expect it.
    expectedFaults = 1;
}

TEST_F(DriverTest, ScreensAreOpenedAwaitedAndListedFromTheBottom) {
    assets.Write("Stack.json", R"({"Canvas": {}, "CanvasManager": {}})");
    assets.Write("UI/Hall.json", R"({"BaseUIMenu": {}})");
    assets.Write("UI/Note.json", R"({"BaseUIMenu": {"_UILayer": "AlwaysOnTop"}})");
    Do("spawn Stack; open Note");
    // The refusal names the screen that is open instead.
    EXPECT_THAT(Try("until Hall 2")["error"].AsString(), HasSubstr("Note"));
    EXPECT_NEAR(Game().SecondsRun(), 2, 0.1);
    EXPECT_FALSE(Try("open Nowhere")["ok"].AsBool());
    // Hall opens last but is listed first, because Note is on the layer that stays on top.
    EXPECT_EQ(Do("open Hall; until Hall 0; state")["screens"].Dump(), R"(["Hall","Note"])");
}

class DriverTouchTest : public DriverTest {
protected:
    DriverTouchTest() {
        // The keys are 150 wide around -100 and 100, so they span -175 to -25 and 25 to 175 and
        // never overlap.
        assets.Write("Pad.json", R"({"Canvas": {}, "children": [
            {"name": "Key${n}", "repeat": [{"x": -100}, {"x": 100}], "position": ["$x", 0], "RectTransform": {"size": 150}, "Button": {}}
        ]})");
        assets.Write(
            "Cover.json",
            R"({"Canvas": {"order": 1}, "children": [{"name": "Lid", "RectTransform": {"anchor": "Fill"}, "Button": {}}]})");
    }

    // A restart makes new buttons, so the clicks are cleared and the subscriptions made again each
    // time.
    void StartOnThePad() {
        Restart();
        Do("spawn Pad");
        clicks.clear();
        for (const Ref<Button>& button : World::I().Root().GetComponentsInChildren<Button>())
            button->onClick.Subscribe(button, [this, button] { clicks.push_back(button->Obj().name); });
    }

    std::vector<std::string> clicks;
};

TEST_F(DriverTouchTest, ATapIsARealTouchThatSomethingElseCanTake) {
    options.size = {640, 480};
    StartOnThePad();
    Do("tap Key2; tap Pad/Key1; spawn Cover");
    EXPECT_THAT(Try("tap Key1")["error"].AsString(), HasSubstr("Lid"));
    // A path has to match as well as the name: Key1 exists, but not under Cover.
    EXPECT_THAT(Try("tap Cover/Key1")["error"].AsString(), HasSubstr("nothing named"));
    EXPECT_THAT(clicks, testing::ElementsAre("Key2", "Key1"));
    EXPECT_EQ(State()["buttons"].Dump(), R"(["Lid"])");
}

TEST_F(DriverTouchTest, TheStickAndTheButtonsAreHeldByFingersOfTheirOwn) {
    EXPECT_FALSE(Try("stick 1 0")["ok"].AsBool());
    // The stick moves again while the button is down, which must neither release the button nor
    // need the stick to be let go first.
    Do("spawn UI/TouchControls; stick 1 0; down BLOCK-Button; stick -1 0; wait 1");
    EXPECT_FLOAT_EQ(TouchControls::Axis("Horizontal"), -1);
    Do("stick 0 0");
    EXPECT_EQ(TouchControls::Axis("Horizontal"), 0);
    EXPECT_TRUE(TouchControls::IsHeld("BLOCK"));
    Do("up BLOCK-Button");
    EXPECT_FALSE(TouchControls::IsHeld("BLOCK"));
}

TEST_F(DriverTouchTest, TheMonkeyRepeatsItselfForASeed) {
    const auto play = [this](uint64_t seed) {
        options.seed = seed;
        StartOnThePad();
        Do("monkey 20");
        return clicks;
    };
    const std::vector<std::string> first = play(7);
    // Without enough clicks, two empty lists would count as a repeat.
    EXPECT_GT(first.size(), 10u);
    EXPECT_EQ(play(7), first);
    EXPECT_NE(play(8), first);
}

}  // namespace
