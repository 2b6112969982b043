/*
 * Moves the due time on by one period, 16666666 ns at 60 frames per second, but never leaves it
 * before now.
 */
#include "host/window/FramePacer.h"

#include <algorithm>

FramePacer::Time FramePacer::NextFrame(Time now, int framesPerSecond) {
    if (framesPerSecond > 0) mDue += std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond;
    mDue = std::max(mDue, now);
    return mDue;
}
