// The one draw behind every chance of the battle's rules.
#pragma once

#include "engine/base/Random.h"

// From 0 to 99.
inline int DrawPercent() { return Random::Range(0, 100); }
inline bool Chance(int percent) { return DrawPercent() < percent; }
