/*
 * Drives the screen manager with screens that only note which of their methods were called, and
 * compares the notes in order. It covers opening, closing and reusing screens, the way keys reach
 * the top one, the room kept for a banner, typed parameters and the choice of camera. The
 * templates are written before the manager opens anything.
 */
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "framework/analytics/TrackingManager.h"
#include "framework/ui/CanvasManager.h"
#include "support/EngineTest.h"
#include "support/EventLog.h"

using testing::ElementsAre;

namespace {

RunLocal<std::vector<std::string>> sCalls;

class RecordingScreen : public BaseUIMenu {
public:
    // The first parameter is added to the note, so a reused screen shows which push started it:
    // init1, then init2.
    void Init(const ScreenParams& params) override { Record("init" + params.GetOr<std::string>(0)); }
    void Pop() override {
        Record("pop");
        // The note alone would leave the screen open; the base does the closing.
        BaseUIMenu::Pop();
    }
    // Does not call the base, so the key leaves the screen open and a later press can reach it
    // again.
    void HandleSafeChoice() override { Record("back"); }
    void HandleNextChoice() override { Record("next"); }
    void HandleOtherKeys() override { Record("other"); }

private:
    void Record(const std::string& call) { sCalls->push_back(UIIdentifier + " " + call); }
};
REGISTER_COMPONENT(RecordingScreen);

class ScreenStack : public EngineTest {
protected:
    ScreenStack() {
        assets.Write("UI/Home.json", R"({"RecordingScreen": {}})");
        for (const char* popup : {"UI/A.json", "UI/B.json"})
            assets.Write(popup, R"({"RecordingScreen": {"_UILayer": "Popup"}})");
        Spawn(R"({"Canvas": {}, "CanvasManager": {}})");
    }

    void Press(Key key, float thenWait) {
        Input::Post(key, true);
        Input::Post(key, false);
        Wait(thenWait);
    }

    // Empties the list as well, so each check sees only the calls since the last one.
    static std::vector<std::string> TakeCalls() { return std::exchange(*sCalls, {}); }
};

TEST_F(ScreenStack, AMenuClosesThePopupsFromTheTopDown) {
    CanvasManager::Push("A");
    CanvasManager::Push("B");
    CanvasManager::Push("Home");
    EXPECT_THAT(TakeCalls(), ElementsAre("A init", "B init", "B pop", "A pop", "Home init"));
    EXPECT_FALSE(CanvasManager::IsPopupShown());
}

TEST_F(ScreenStack, AClosedScreenIsReusedOnTopAndAnOpenOneIsDoubled) {
    const Ref<BaseUIMenu> first = CanvasManager::Push("A", {"1"});
    // Closing by name does not go through the screen's own Pop, so the list below has no pop for
    // A.
    EXPECT_TRUE(CanvasManager::Pop("A"));
    EXPECT_FALSE(CanvasManager::Pop("A"));
    EXPECT_EQ(CanvasManager::GetMenu("A"), first);
    CanvasManager::Push("B");
    EXPECT_EQ(CanvasManager::Push("A", {"2"}), first);
    // The reused screen moves from below B to above it: index 1 of the two.
    EXPECT_EQ(first->Obj().SiblingIndex(), 1);
    EXPECT_NE(CanvasManager::Push("A"), first);
    EXPECT_THAT(TakeCalls(), ElementsAre("A init1", "B init", "A init2", "A init"));

    // With true the screen is destroyed instead of kept for reuse, and the reference is empty a
    // step later.
    CanvasManager::PopSelf(*first, true);
    Step();
    EXPECT_FALSE(first);
}

TEST_F(ScreenStack, AMissingTemplateOpensNothingAndIsTriedAgain) {
    EXPECT_FALSE(CanvasManager::Push("Late"));
    EXPECT_TRUE(Logged("UI/Late"));
    assets.Write("UI/Late.json", R"({"BaseUIMenu": {}})");
    EXPECT_TRUE(CanvasManager::Push("Late"));
}

TEST_F(ScreenStack, KeysReachTheTopScreenAtALimitedRate) {
    CanvasManager::Push("Home");
    CanvasManager::Push("A");
    TakeCalls();
    // Of the three presses at about 0, 0.1 and 0.2 seconds, the middle one comes too soon and is
    // dropped. The third passes, as enough time has gone by since the first.
    Press(Key::Escape, 0.1f);
    Press(Key::Escape, 0.1f);
    Press(Key::Return, 0.2f);
    CanvasManager::Pop("A");
    Press(Key::Space, 0.2f);
    EXPECT_THAT(TakeCalls(), ElementsAre("A back", "A next", "Home other"));
}

TEST_F(ScreenStack, TheOverlayStopsKeysButNotTheMenusReportedTime) {
    TrackingManager::I();
    CanvasManager::Push("Home");
    CanvasManager::ShowSystemLoadingPopup(true);
    // With time stopped, the 2 seconds reported below can only come from a clock that ignores the
    // scale.
    Time::SetScale(0);
    Press(Key::Escape, 2);
    CanvasManager::Pop("Home");
    EXPECT_THAT(TakeCalls(), ElementsAre("Home init"));
    EXPECT_NEAR(LoggedEvents(data, "MENU").at(0)["params"]["time"].AsFloat(), 2, 0.05f);
}

TEST_F(ScreenStack, OnlyTheGivenLayerKeepsClearOfTheBanner) {
    const auto bottomOf = [](Ref<BaseUIMenu> menu) { return RectTransform::Of(menu->Obj()).WorldRect().min.y; };
    const Ref<BaseUIMenu> home = CanvasManager::Push("Home");
    const Ref<BaseUIMenu> popup = CanvasManager::Push("Popup/LoadingPopup");
    CanvasManager::SetAdsBannerSize(false, 70, popup->_UILayer);
    Step();
    // Both screens would end at the same height, so the 70 given for the popup's layer is the
    // whole difference.
    EXPECT_EQ(bottomOf(popup), bottomOf(home) + 70);
}

TEST_F(ScreenStack, ParametersKeepTheirTypes) {
    int calls = 0;
    const ScreenParams params{"text", 3, eUILayer::Popup, [&calls] { ++calls; }, nullptr};
    EXPECT_EQ(params.Get<std::string>(0), "text");
    EXPECT_EQ(params.Get<eUILayer>(2), eUILayer::Popup);
    params.Get<Action>(3)();
    EXPECT_EQ(calls, 1);
    // A null given for an action reads as an empty one and does not throw.
    EXPECT_FALSE(params.GetOr<Action>(4));
    // There are five parameters, so index 5 is past the end and gives the fallback.
    EXPECT_EQ(params.GetOr<int>(5, 9), 9);
    EXPECT_THROW(params.Get<int>(2), std::logic_error);
    // The fallback is for a missing value only: a whole number asked for as a float throws and is
    // not converted.
    EXPECT_THROW(params.GetOr<float>(1), std::logic_error);
}

TEST_F(ScreenStack, TheRenderCameraDrawsWhileItIsSetAndLive) {
    const Ref<Camera> menus = Spawn<Camera>();
    const Ref<Camera> battle = Spawn<Camera>();
    CanvasManager::SetRenderCamera(menus);
    EXPECT_EQ(Camera::Main(), menus);
    CanvasManager::SetRenderCamera(nullptr);
    // With no camera set, the one spawned last is the main one.
    EXPECT_EQ(Camera::Main(), battle);
    CanvasManager::SetRenderCamera(menus);
    // The set camera is still set but no longer active, so the other one takes over.
    menus->SetActive(false);
    EXPECT_EQ(Camera::Main(), battle);
}

}  // namespace
