/*
 * Drives buttons, scroll views and a slider with simulated touches and checks which widget reacts
 * and where things end up. Most tests build a scene from one of the JSON texts, touch points
 * measured from the middle of the screen, and then read click counts or boxes. Touches sent with
 * Post take effect at the next Step, so a test steps before it counts. Widget positions are the
 * observable result of scrolling, as content moves while its view stays.
 */
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/WidgetProbe.h"
#include "support/WidgetTest.h"

namespace {

using enum TouchPhase;

constexpr std::string_view OneButton = R"({"name": "Button", "RectTransform": {"size": 100}, "Button": {}})";
// Ten buttons of 100 in a view of 300.
constexpr std::string_view Row = R"({"name": "View", "extends": "UI/Kit/ScrollRow",
    "set": {"size": [300, 100], "spacing": 0, "padding": 0},
    "with": {"Items": {"children": [{"name": "Item${i}", "RectTransform": {"size": 100}, "Button": {}, "repeat": 10}]}}})";

class TouchTest : public WidgetTest {
protected:
    // Adds to one shared counter, so a test that runs several cases has to reset it itself.
    void CountClicks(std::string_view name) {
        Get<Button>(name)->onClick.Subscribe(this, [this] { ++clicks; });
    }

    int clicks = 0;
};

TEST_F(TouchTest, WhatCountsAsAClick) {
    struct Move {
        TouchPhase phase;
        float x;
        int finger;
    };
    // A click depends on where the finger goes down and comes up, not on the way between: out to
    // 200 and back to 40 still counts, as the button reaches 50 to each side. With two fingers on
    // one button only one click results.
    const std::pair<std::vector<Move>, int> cases[] = {
        {{{Began, 0}, {Ended, 0}}, 1},     {{{Began, 0}, {Moved, 200}, {Ended, 40}}, 1},
        {{{Began, 0}, {Ended, 200}}, 0},   {{{Began, 200}, {Ended, 0}}, 0},
        {{{Began, 0}, {Cancelled, 0}}, 0}, {{{Began, 0, 1}, {Began, 5, 2}, {Ended, 0, 1}, {Ended, 5, 2}}, 1},
    };
    Show(OneButton);
    CountClicks("Button");
    for (const auto& [moves, expected] : cases) {
        clicks = 0;
        for (const Move& move : moves) Post(move.phase, {move.x, 0}, move.finger);
        Step();
        EXPECT_EQ(clicks, expected) << testing::PrintToString(moves);
    }
}

TEST_F(TouchTest, APopupTakesTouchesEvenFromAPressUnderWay) {
    Show(OneButton);
    CountClicks("Button");
    Finger(Began, {});
    // The popup appears between press and release. The release goes to it, so the press begun on
    // the button gives no click, and neither does the following tap.
    const Ref<Object> popup = Spawn(R"({"Canvas": {"order": 1}, "Image": {"color": "clear", "raycastTarget": true}})");
    Finger(Ended, {});
    Tap({});
    Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(WidgetProbe::Pressables().empty());

    popup->SetActive(false);
    Tap({});
    Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(TouchTest, AButtonThatWasHiddenMeanwhileOrIsNotInteractableIgnoresTheFinger) {
    Show(OneButton);
    CountClicks("Button");
    const Ref<Button> button = Get<Button>("Button");
    Finger(Began, {});
    button->SetActive(false);
    // The step while hidden lets the button drop its press; showing it again before the release
    // does not bring the press back.
    Step();
    button->SetActive(true);
    Finger(Ended, {});
    button->interactable = false;
    Tap({});
    Step();
    EXPECT_EQ(clicks, 0);
}

TEST_F(TouchTest, AButtonMayBeDestroyedWhileHeld) {
    Show(OneButton);
    Finger(Began, {});
    Get("Button")->Obj().Destroy();
    Step();
    Finger(Ended, {});
    EXPECT_FALSE(WidgetProbe::TargetAt({}));
}

TEST_F(TouchTest, ADragScrollsInsteadOfClickingAndCoastsOn) {
    Show(Row);
    CountClicks("Item1");
    Finger(Began, {});
    // Five units of movement still pass for a click.
    Finger(Moved, {-5, 0});
    Finger(Ended, {-5, 0});
    EXPECT_EQ(clicks, 1);

    Finger(Began, {});
    for (const float x : {-15.f, -30.f, -45.f}) Finger(Moved, {x, 0});
    // Item1 starts at the centre, since three items of 100 fill the view of 300, and so it follows
    // the finger to exactly -45.
    EXPECT_THAT(Box("Item1").Center(), IsAt(-45, 0));
    Finger(Ended, {-45, 0});
    Wait(2);
    EXPECT_LT(Box("Item1").Center().x, -150);
    EXPECT_EQ(clicks, 1);
}

TEST_F(TouchTest, ContentNeverRestsBeyondItsEnds) {
    Show(Row);
    Finger(Began, {});
    Finger(Moved, {200, 0});
    EXPECT_GT(Box("Item0").min.x, -150);
    Finger(Ended, {200, 0});
    Wait(2);
    EXPECT_THAT(Box("Item0").Center(), IsAt(-100, 0));

    // Far past the end, the content is brought back until Item9, the last, fills the rightmost
    // place, centred on 100.
    Get("Items")->Obj().Translate({-5000, 0});
    Step();
    EXPECT_THAT(Box("Item9").Center(), IsAt(100, 0));
    Get<ScrollView>("View")->SetPosition(0.5f);
    Step();
    EXPECT_THAT(Box("Items").Center(), IsAt(0, 0));
}

TEST_F(TouchTest, TheWheelScrollsOnlyTheViewUnderItAndNotPastItsEnds) {
    Show(Row);
    const auto roll = [this](Vec2 point, float notches) {
        ScrollView::RollAt(point, notches);
        Wait(3);
        return Box("Item1").Center().x;
    };
    EXPECT_NEAR(roll({0, 200}, 2), 0, 1);
    // Two notches move Item1 from 0 to about -300. Five back would overshoot, so the content stops
    // at its start and Item1 returns to 0.
    EXPECT_NEAR(roll({}, 2), -300, 15);
    EXPECT_NEAR(roll({}, -5), 0, 1);
}

TEST_F(TouchTest, WhatAMaskHidesIsReachedByScrollingToIt) {
    Show(Row);
    Object& item = *WidgetProbe::FindAll("View/Item5").at(0);
    EXPECT_FALSE(WidgetProbe::IsReachable(item));
    WidgetProbe::ScrollIntoView(item);
    // Item5 starts at 400, outside the mask. Scrolling stops with it in the rightmost visible
    // place, 100.
    EXPECT_THAT(WidgetProbe::TouchPoint(item), IsAt(100, 0));
    EXPECT_TRUE(WidgetProbe::IsReachable(item));
}

TEST_F(TouchTest, ASliderFollowsTheFingerAndReportsOnlyChanges) {
    Show(R"({"name": "Slider", "extends": "UI/Kit/Slider", "set": {"size": [248, 60]}})");
    std::vector<float> values;
    Get<Slider>("Slider")->onValueChanged.Subscribe(this, [&values](float value) { values.push_back(value); });
    Finger(Began, {-50, 0});
    EXPECT_THAT(Box("Knob").Center(), IsAt(-50, 0));
    Finger(Moved, {-400, 90});
    // The value is already 0 at -400, so moving on to -500 reports nothing.
    Finger(Moved, {-500, 90});
    EXPECT_THAT(values, testing::ElementsAre(0.25f, 0));
}

}  // namespace
