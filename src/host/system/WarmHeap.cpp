#include "host/system/WarmHeap.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

constexpr size_t Bytes = 80 << 20;
constexpr size_t Threads = 4;
constexpr size_t PageBytes = 4096;

// Null where the heap cannot be told to keep it.
char* AllocateInHeap() {
#ifdef __GLIBC__
    constexpr int MostMappedBlocks = 65536, SmallestMappedBlock = 256 << 10;
    // Else every thread that reads pictures keeps a heap of its own, as large as its largest picture.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_TRIM_THRESHOLD, 2 * Bytes);
    mallopt(M_MMAP_MAX, 0);
    void* block = std::malloc(Bytes);
    // From here on, a large block that finds no room in the heap is mapped apart, and goes back when it is freed.
    mallopt(M_MMAP_MAX, MostMappedBlocks);
    mallopt(M_MMAP_THRESHOLD, SmallestMappedBlock);
    return static_cast<char*>(block);
#else
    return nullptr;
#endif
}

void Touch(volatile char* from, size_t bytes) {
    for (size_t at = 0; at < bytes; at += PageBytes) from[at] = 0;
}

}  // namespace

WarmHeap::WarmHeap() : mBlock(AllocateInHeap()) {
    for (size_t i = 0; mBlock && i < Threads; ++i)
        mTouchers.emplace_back(Touch, mBlock + i * (Bytes / Threads), Bytes / Threads);
}

WarmHeap::~WarmHeap() {
    for (std::thread& toucher : mTouchers) toucher.join();
    std::free(mBlock);
}
