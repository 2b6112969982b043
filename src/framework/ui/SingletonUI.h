// A part of a screen that is reached as a scene singleton.
#pragma once

#include "framework/core/Singleton.h"
#include "framework/ui/BaseUIComp.h"

inline namespace Corvane {

template <class T>
using SingletonUI = SingletonMono<T, BaseUIComp>;

}  // namespace Corvane
