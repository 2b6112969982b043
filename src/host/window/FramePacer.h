// Spaces frames evenly at a wanted rate. It keeps to a schedule rather than sleeping a fixed time, so the small
// errors of the system's sleep do not add up, and it gives up time that a slow frame has lost.
#pragma once

#include <chrono>

class FramePacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    static Time Now() { return std::chrono::steady_clock::now(); }

    // When the next frame should begin, asked as a frame ends. A rate of 0 or less means at once.
    Time NextFrame(Time now, int framesPerSecond);

private:
    Time mDue{};
};
