// Fingers and keys. The host posts them as they happen; the game reads them a frame at a time, so a press and
// a release inside one frame are both seen. Positions are window pixels from the bottom left corner.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

enum class Key { Escape, Return, Space, Left, Right, Up, Down, W, A, S, D, I, J, K, L, Other };

// A cancelled finger is lifted without clicking what it held.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct Touch {
    // The mouse is finger 0.
    int64_t finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
};

namespace Input {

// This frame's changes, in the order they happened.
const std::vector<Touch>& Touches();
// The fingers that are down, oldest first.
const std::vector<Touch>& Fingers();
bool AnyTouchBegan();
bool AnyTouchEnded();

bool WentDown(Key key);
// Down now, or at any moment of this frame.
bool IsHeld(Key key);
bool AnyKeyWentDown();

// For the host.
void Post(const Touch& touch);
void Post(Key key, bool down);
// Cancels every finger and lifts every key, for when their releases would never arrive.
void ReleaseAll();
// For the frame loop: turns what was posted into this frame's input.
void BeginFrame();

}  // namespace Input
