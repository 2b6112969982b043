#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double LongestFrame = 0.1;
constexpr double Jitter = 0.002;
}  // namespace

Time::State Time::sState;

int Time::BeginFrame(double realSeconds) {
    // Otherwise a steady 60 frames a second would now and then take no fixed step, or two.
    if (std::abs(realSeconds - FixedDelta) < Jitter) realSeconds = FixedDelta;
    sState.unscaledDelta = float(std::clamp(realSeconds, 0.0, LongestFrame));
    sState.delta = sState.unscaledDelta * sState.scale;
    sState.unscaledNow += sState.unscaledDelta;
    sState.now += sState.delta;
    ++sState.frame;

    sState.owedToFixedSteps += sState.delta;
    const int steps = int(sState.owedToFixedSteps / FixedDelta);
    sState.owedToFixedSteps -= steps * double(FixedDelta);
    return steps;
}
