/*
 * Plays touches and keys into the on-screen controls and checks the axes and buttons that game
 * code would read. The fixture instantiates the controls and steps once before a test looks up
 * where they are. Input is posted first and counts in the frame that follows, so a press and its
 * release can fall into the same frame.
 */
#include "engine/controls/TouchControls.h"

#include "support/WidgetTest.h"

namespace {

using enum TouchPhase;

class TouchControlsTest : public WidgetTest {
protected:
    TouchControlsTest() {
        Resources::LoadTemplate("UI/TouchControls").Instantiate();
        Step();
    }

    static Vec2 Axes() { return {TouchControls::Axis("Horizontal"), TouchControls::Axis("Vertical")}; }
};

TEST_F(TouchControlsTest, TheStickComesToTheFingerWhileAnotherHoldsAButton) {
    const Vec2 home = Box("Joystick-0").Center();
    // Off the stick's resting place, so the touch has to bring the stick to the finger. The small
    // move of 4 units that follows must not register yet.
    const Vec2 start = home + Vec2{90, 40};
    Finger(Began, start, 1);
    Finger(Moved, start + Vec2{4, 0}, 1);
    EXPECT_THAT(Axes(), IsAt(0, 0));

    Post(Moved, start + Vec2{300, 400}, 1);
    Finger(Began, Box("BLOCK-Button").Center(), 2);
    // The pull of (300, 400) is 500 long and is cut to length 1, which leaves its direction (0.6,
    // 0.8).
    EXPECT_THAT(Axes(), IsAt(0.6, 0.8));
    EXPECT_TRUE(TouchControls::WentDown("BLOCK"));

    Finger(Ended, start, 1);
    EXPECT_THAT(Axes(), IsAt(0, 0));
    EXPECT_THAT(Box("Joystick-0").Center(), IsAt(home.x, home.y));
    EXPECT_TRUE(TouchControls::IsHeld("BLOCK"));
    // WentDown is true only in the frame of the press, while IsHeld lasts as long as the second
    // finger stays.
    EXPECT_FALSE(TouchControls::WentDown("BLOCK"));
}

TEST_F(TouchControlsTest, ATapWithinOneFrameCountsForThatFrame) {
    Tap(Box("KI-Button").Center());
    // This point lies on no button, so the tap counts as one on the screen itself.
    Tap({0, 100});
    Step();
    EXPECT_TRUE(TouchControls::WentDown("KI") && TouchControls::IsHeld("KI") && TouchControls::WentDown("SCREEN_TAB"));
    Step();
    EXPECT_FALSE(TouchControls::WentDown("KI") || TouchControls::IsHeld("KI"));
}

TEST_F(TouchControlsTest, KeysPressTheControls) {
    const std::pair<Key, std::string_view> cases[] = {{Key::J, "ATK"},      {Key::J, "SCREEN_TAB"},
                                                      {Key::K, "KI"},       {Key::L, "BLOCK"},
                                                      {Key::I, "ULTIMATE"}, {Key::Space, "CHARGE"}};
    for (const auto& [key, button] : cases) {
        Input::Post(key, true);
        // Released before the step, so the press must still be seen in that frame. Key J is listed
        // twice because it presses two controls.
        Input::Post(key, false);
        Step();
        EXPECT_TRUE(TouchControls::WentDown(button)) << button;
    }
    Input::Post(Key::A, true);
    Input::Post(Key::Up, true);
    Step();
    // Two keys at once give a diagonal of length 1, so both axes are 0.707 and not 1.
    EXPECT_THAT(Axes(), IsAt(-0.707, 0.707));
}

TEST_F(TouchControlsTest, HiddenOrCoveredControlsAnswerNothing) {
    const Ref<TouchControls> panel = World::Find<TouchControls>();
    Input::Post(Key::Right, true);
    panel->Hide();
    Step();
    EXPECT_THAT(Axes(), IsAt(0, 0));
    panel->Show();
    // The key was never released, so the axis is back as soon as the panel shows. A dimming widget
    // on top then silences it again.
    EXPECT_THAT(Axes(), IsAt(1, 0));
    Show(R"({"extends": "UI/Kit/Dim"})");
    EXPECT_THAT(Axes(), IsAt(0, 0));
}

}  // namespace
