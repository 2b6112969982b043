// The 32-bit id by which an animation can be played in place of its name.
#pragma once

#include "engine/base/NameHash.h"

inline namespace Corvane {

constexpr int AnimationHash(std::string_view name) { return NameHash(name); }

}  // namespace Corvane
