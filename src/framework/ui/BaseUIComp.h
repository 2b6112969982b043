// The base of every screen and of every part of one.
#pragma once

#include "engine/scene/Component.h"

inline namespace Corvane {

class BaseUIComp : public Component {};

}  // namespace Corvane
