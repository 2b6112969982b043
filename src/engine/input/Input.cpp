/*
 * Collects input in one snapshot while the game reads another, so that what a frame sees holds
 * still until the next BeginFrame. Events last one frame; fingers and keys that are down carry
 * over.
 */
#include "engine/input/Input.h"

#include <bitset>

#include "engine/base/RunLocal.h"

namespace {

using Keys = std::bitset<size_t(Key::Other) + 1>;

struct Snapshot {
    std::vector<Touch> touches;
    std::vector<Touch> fingers;
    Keys wentDown;
    Keys down;
};

RunLocal<Snapshot> sPosted;
RunLocal<Snapshot> sFrame;

bool AnyTouch(TouchPhase phase) { return std::ranges::count(sFrame->touches, phase, &Touch::phase) > 0; }

}  // namespace

const std::vector<Touch>& Input::Touches() { return sFrame->touches; }
const std::vector<Touch>& Input::Fingers() { return sFrame->fingers; }
bool Input::AnyTouchBegan() { return AnyTouch(TouchPhase::Began); }
bool Input::AnyTouchEnded() { return AnyTouch(TouchPhase::Ended); }
bool Input::WentDown(Key key) { return sFrame->wentDown[size_t(key)]; }
// A key pressed and released between two frames still counts as held for one.
bool Input::IsHeld(Key key) { return sFrame->down[size_t(key)] || WentDown(key); }
bool Input::AnyKeyWentDown() { return sFrame->wentDown.any(); }

void Input::Post(const Touch& touch) {
    std::vector<Touch>& fingers = sPosted->fingers;
    const auto known = std::ranges::find(fingers, touch.finger, &Touch::finger);
    // Drops a second Began for a finger already down, and anything else for an unknown one. So
    // `known` is valid wherever it is used below.
    if ((known == fingers.end()) != (touch.phase == TouchPhase::Began)) return;
    sPosted->touches.push_back(touch);
    switch (touch.phase) {
        case TouchPhase::Began: fingers.push_back(touch); break;
        case TouchPhase::Moved: *known = touch; break;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled: fingers.erase(known); break;
    }
}

void Input::Post(Key key, bool down) {
    // A repeated down of a held key is no new press.
    if (down && !sPosted->down[size_t(key)]) sPosted->wentDown.set(size_t(key));
    sPosted->down.set(size_t(key), down);
}

void Input::ReleaseAll() {
    // Walks a copy, as each Post erases from the original.
    for (const Touch& finger : std::vector(sPosted->fingers))
        Post({finger.finger, TouchPhase::Cancelled, finger.position});
    sPosted->down.reset();
}

void Input::BeginFrame() {
    *sFrame = *sPosted;
    sPosted->touches.clear();
    sPosted->wentDown.reset();
}
