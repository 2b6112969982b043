/*
 * Hands made-up SDL events straight to WindowEvents and checks the touches and the suspension that
 * they cause in the world. Two parts of the desktop host that need no window follow: the frame
 * times of FramePacer and the addresses that DesktopDevice agrees to open.
 */
#include <SDL2/SDL_events.h>

#include "engine/input/Input.h"
#include "host/system/DesktopDevice.h"
#include "host/window/FramePacer.h"
#include "host/window/WindowEvents.h"
#include "support/EngineTest.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Field;

class WindowEventsTest : public EngineTest {
protected:
    // A high-DPI window: two pixels a point.
    void Send(const SDL_Event& event) { events.Handle(event, world->ScreenSize() / 2.0f); }
    void SendWindow(Uint8 what) { Send({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }

    WindowEvents events{*world};
};

TEST_F(WindowEventsTest, TheMouseAndEachFingerAreTouchesOfTheirOwn) {
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 160, .y = 90}});
    // Both fingers have the id 0 and differ only in their touch device, so the two ids together
    // must tell them apart. The right button pressed above makes no touch.
    Send({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 0}});
    Send({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 2, .fingerId = 0}});
    Send({.tfinger = {.type = SDL_FINGERMOTION, .touchId = 2, .fingerId = 0, .x = 0.5f, .y = 1}});
    Send({.tfinger = {.type = SDL_FINGERUP, .touchId = 1, .fingerId = 0}});
    Step();
    // The mouse's (160, 90) points are (320, 180) pixels from the top, and 720 - 180 = 540 from
    // the bottom. The finger's (0.5, 1) is a share of the window: half of 1280 across, at the
    // bottom edge.
    EXPECT_THAT(Input::Fingers(),
                ElementsAre(Field(&Touch::position, Vec2(320, 540)), Field(&Touch::position, Vec2(640, 0))));
}

TEST_F(WindowEventsTest, MinimisingSuspendsOnceHoweverItIsReported) {
    SendWindow(SDL_WINDOWEVENT_HIDDEN);
    SendWindow(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(world->IsSuspended());
    // One report of the return ends the suspension, though two reports began it.
    SendWindow(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(world->IsSuspended());

    world->SetSuspended(true);
    SendWindow(SDL_WINDOWEVENT_SHOWN);
    EXPECT_TRUE(world->IsSuspended()) << "the window ends only its own suspension";
}

TEST(FramePacer, KeepsItsScheduleButNeverHurriesAfterASlowFrame) {
    FramePacer pacer;
    // At 50 frames a second a frame takes 20 ms. Asking at 3 or 39 ms gives the next mark, 20 or
    // 40. By 500 ms the schedule is long past, so that frame comes at once and the next is due 20
    // ms after it.
    const FramePacer::Time start = pacer.NextFrame(FramePacer::Time(1h), 50);
    EXPECT_EQ(pacer.NextFrame(start + 3ms, 50), start + 20ms);
    EXPECT_EQ(pacer.NextFrame(start + 39ms, 50), start + 40ms);
    EXPECT_EQ(pacer.NextFrame(start + 500ms, 50), start + 500ms);
    EXPECT_EQ(pacer.NextFrame(start + 501ms, 50), start + 520ms);
}

TEST(DesktopDevice, OpensPagesAndMailButNoFilesOrPrograms) {
    for (const char* address : {"https://example.com/a", "mailto:a@example.com?subject=b"})
        EXPECT_TRUE(DesktopDevice::MayOpen(address));
    for (const char* address : {"file:///etc/passwd", "/usr/bin/xterm", "--manual", "smb://host/a"})
        EXPECT_FALSE(DesktopDevice::MayOpen(address));
}

}  // namespace
