// The driver's fingers and keys. They post the same input as the window does, and run no frames themselves.
// Points are in canvas units.
#pragma once

#include <string_view>

#include "engine/input/Input.h"

namespace Hands {

// A finger goes by a name, usually that of what it holds.
void Press(std::string_view finger, Vec2 point);
void Move(std::string_view finger, Vec2 point);
// Does nothing if the finger is not down.
void Lift(std::string_view finger);
bool IsDown(std::string_view finger);

// Holds the joystick at a tilt from -1 to 1 on each axis; zero lets go. False if no joystick can be reached.
bool TiltStick(Vec2 tilt);
// Down and up within one frame.
void Strike(Key key);

}  // namespace Hands
