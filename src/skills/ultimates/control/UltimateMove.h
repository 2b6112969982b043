// The dash and the teleport of a data-driven ultimate.
#pragma once

#include "engine/base/Math.h"

class BaseCharacter;
class Object;

namespace UltimateMove {

// One frame of a level dash.
void DashMove(Vec2 direction, BaseCharacter& fighter, float speed);
// Puts the owner and the follower beside the opponent, at the owner's height. A positive offset is the far side.
void Teleport(Vec2 offset, BaseCharacter& owner, Object& follower);

}  // namespace UltimateMove
