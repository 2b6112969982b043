#include "host/system/WarmHeap.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

constexpr size_t Bytes = 96 << 20;
constexpr size_t Threads = 4;
constexpr size_t PageBytes = 4096;

// One heap for all threads and all sizes, which keeps what is freed. Else every thread that reads pictures keeps a
// heap as large as its largest, and every large picture is given fresh pages.
bool ShareOneHeap() {
#ifdef __GLIBC__
    return mallopt(M_ARENA_MAX, 1) && mallopt(M_MMAP_MAX, 0) && mallopt(M_TRIM_THRESHOLD, 2 * Bytes);
#else
    return false;
#endif
}

void Touch(volatile char* from, size_t bytes) {
    for (size_t at = 0; at < bytes; at += PageBytes) from[at] = 0;
}

}  // namespace

WarmHeap::WarmHeap() {
    if (ShareOneHeap()) mBlock = static_cast<char*>(std::malloc(Bytes));
    for (size_t i = 0; mBlock && i < Threads; ++i)
        mTouchers.emplace_back(Touch, mBlock + i * (Bytes / Threads), Bytes / Threads);
}

WarmHeap::~WarmHeap() {
    for (std::thread& toucher : mTouchers) toucher.join();
    std::free(mBlock);
}
