/*
 * Compares glibc's count of free heap bytes with the lowest seen since the last trim, and trims
 * once the growth passes the limit.
 */
#include "host/system/IdleHeap.h"

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

void IdleHeap::Step(double seconds) {
    mRun += seconds;
    if (mRun < mNextLook) return;
    mNextLook = mRun + SecondsBetweenLooks;
#ifdef __GLIBC__
    const size_t idle = mallinfo2().fordblks;
    mLeastIdle = std::min(mLeastIdle, idle);
    if (idle - mLeastIdle <= MostIdleBytes) return;
    malloc_trim(0);
    mLeastIdle = idle;
#endif
}
