// Gives the system back the heap that lies idle once the start is over. The start keeps a warmed heap on purpose
// (WarmHeap); later, what a closed screen or a finished battle freed, software GL's textures among it, would stay
// with the process for good.
#pragma once

#include <cstddef>

class IdleHeap {
public:
    static constexpr double StartSeconds = 10;
    static constexpr double SecondsBetweenLooks = 1;
    static constexpr size_t MostIdleBytes = 32 << 20;

    // Counts the time that has run, and now and then gives back the heap that has been freed since it last did,
    // when that is more than MostIdleBytes.
    void Step(double seconds);

private:
    double mRun = 0;
    double mNextLook = StartSeconds;
    // What is given back stays idle in the heap's count, though it is no longer the process's memory, so only
    // what was freed on top of the least idle since then is new.
    size_t mLeastIdle = 0;
};
