/*
 * Turns SDL events into the game's input and into focus, suspension and quit calls on the world.
 * Mouse and finger positions are first made fractions of the window, then pixels of the world's
 * screen, so window points and screen pixels never mix. Fingers keep a number of their own from
 * press to lift, and window events pass through one hidden flag.
 */
#include "host/window/WindowEvents.h"

#include <SDL_events.h>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr int64_t MouseFinger = 0;

// By place on the keyboard, so that WASD is a cross in every layout.
Key KeyAt(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Return;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_W: return Key::W;
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_S: return Key::S;
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_I: return Key::I;
        case SDL_SCANCODE_J: return Key::J;
        case SDL_SCANCODE_K: return Key::K;
        case SDL_SCANCODE_L: return Key::L;
        default: return Key::Other;
    }
}

}  // namespace

void WindowEvents::Handle(const SDL_Event& event, Vec2 windowSize) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: HandleMouse(event, windowSize); break;
        case SDL_MOUSEWHEEL: HandleWheel(event, windowSize); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: HandleFinger(event); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key sends repeated presses; only the first is posted, so each press pairs
            // with one release.
            if (!event.key.repeat) Input::Post(KeyAt(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
            break;
        case SDL_WINDOWEVENT: HandleWindow(event); break;
        case SDL_QUIT: mWorld.Quit(); break;
    }
}

void WindowEvents::HandleMouse(const SDL_Event& event, Vec2 windowSize) const {
    if (event.type == SDL_MOUSEMOTION) {
        // Posted whether or not a button is held, so a move can come without a Began before it.
        Input::Post({MouseFinger, TouchPhase::Moved, ToPixels(Vec2(event.motion.x, event.motion.y) / windowSize)});
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        const TouchPhase phase = event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended;
        Input::Post({MouseFinger, phase, ToPixels(Vec2(event.button.x, event.button.y) / windowSize)});
    }
}

void WindowEvents::HandleWheel(const SDL_Event& event, Vec2 windowSize) const {
    const Vec2 pixels = ToPixels(Vec2(event.wheel.mouseX, event.wheel.mouseY) / windowSize);
    // Both wheel axes fold into one amount: a notch towards the user has preciseY -1 and gives +1,
    // as does a notch to the right. The inverse matrix takes the pointer from pixels back to the
    // canvas's world.
    ScrollView::RollAt(Canvas::WorldToPixels().Inverse().Point(pixels), event.wheel.preciseX - event.wheel.preciseY);
}

void WindowEvents::HandleFinger(const SDL_Event& event) {
    // A finger's id is only distinct within its touch device, so the device is part of the key.
    const std::pair id{event.tfinger.touchId, event.tfinger.fingerId};
    // A second press under an id still in the map keeps its old number, though the counter moves
    // on all the same.
    if (event.type == SDL_FINGERDOWN) mFingers.try_emplace(id, ++mLastFinger);
    const auto finger = mFingers.find(id);
    // A move or lift whose press was not seen has no number and is dropped.
    if (finger == mFingers.end()) return;

    const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                             : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
    Input::Post({finger->second, phase, ToPixels({event.tfinger.x, event.tfinger.y})});
    // Erased only after posting, which still reads the number through the iterator. SDL may reuse
    // the id, and the next press then gets a new number.
    if (phase == TouchPhase::Ended) mFingers.erase(finger);
}

void WindowEvents::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: mWorld.SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: mWorld.SetFocused(false); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: SetHidden(true); break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: SetHidden(false); break;
    }
}

// Suspensions nest, and SDL may report one change in several ways.
void WindowEvents::SetHidden(bool hidden) {
    // The exchange stores the new state and yields the old one: minimized followed by hidden
    // suspends once, and shown followed by restored resumes once.
    if (std::exchange(mHidden, hidden) != hidden) mWorld.SetSuspended(hidden);
}

// SDL measures y down from the top, the game up from the bottom: on an 800 by 600 screen, (0.25,
// 0.25) becomes (200, 450).
Vec2 WindowEvents::ToPixels(Vec2 fraction) const { return Vec2(fraction.x, 1 - fraction.y) * mWorld.ScreenSize(); }
