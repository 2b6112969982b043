#include "host/system/IdleHeap.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <vector>

namespace {

constexpr size_t MiB = 1 << 20;

size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    size_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * size_t(sysconf(_SC_PAGESIZE));
}

// Memory touched and freed within the heap: blocks too small to be mapped apart, all freed but the last, which keeps
// the heap from giving back its top of its own accord.
class FreedInHeap {
public:
    explicit FreedInHeap(size_t bytes) {
        constexpr size_t Block = 64 << 10;
        std::vector<std::unique_ptr<char[]>> blocks;
        for (size_t made = 0; made < bytes; made += Block) {
            blocks.push_back(std::make_unique<char[]>(Block));
            for (size_t at = 0; at < Block; at += 4096) blocks.back()[at] = 1;
        }
        mLast = std::move(blocks.back());
    }

private:
    std::unique_ptr<char[]> mLast;
};

class IdleHeapTest : public testing::Test {
protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
        GTEST_SKIP() << "the heap is not the system's own here";
#endif
    }
};

TEST_F(IdleHeapTest, WhatIsFreedAfterTheStartGoesBackToTheSystem) {
    IdleHeap heap;
    // The first look settles whatever the tests before this one left idle.
    heap.Step(IdleHeap::StartSeconds);
    const FreedInHeap freed(128 * MiB);
    const size_t before = ResidentBytes();
    heap.Step(IdleHeap::SecondsBetweenLooks);
    EXPECT_LT(ResidentBytes() + 96 * MiB, before);
}

TEST_F(IdleHeapTest, TheStartKeepsWhatItFreed) {
    IdleHeap heap;
    const FreedInHeap freed(128 * MiB);
    const size_t before = ResidentBytes();
    heap.Step(IdleHeap::StartSeconds / 2);
    EXPECT_GT(ResidentBytes() + 16 * MiB, before);
}

}  // namespace
