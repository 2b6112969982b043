#include "engine/base/RunLocal.h"

#include <vector>

namespace {
std::vector<std::function<void()>> sDrops;
}

void Detail::AtEndOfRun(std::function<void()> drop) { sDrops.push_back(std::move(drop)); }

void Detail::DropRunLocals() {
    // A destructor may touch another value and so bring it back; that one is then dropped next.
    while (!sDrops.empty()) {
        const auto drop = std::move(sDrops.back());
        sDrops.pop_back();
        drop();
    }
}
