// Has the system map the memory that the first screens will need, on other threads, while the window opens. A page
// costs most when it is first touched, on a virtual machine as much as all else that the start does.
#pragma once

#include <thread>
#include <vector>

class WarmHeap {
public:
    WarmHeap();
    WarmHeap(const WarmHeap&) = delete;
    // Hands the memory to the heap, which keeps it for whatever is allocated next.
    ~WarmHeap();

private:
    char* mBlock;
    std::vector<std::thread> mTouchers;
};
