// The time that daily rules and timed offers go by. There is no server to ask: the device's clock is trusted.
#pragma once

#include "framework/core/Utility.h"

inline namespace Corvane {

struct TimeServer {
    static bool IsServerTime() { return true; }
    static DateTime CurrentDateTime() { return Utility::GetCurrentTime(); }
};

}  // namespace Corvane
