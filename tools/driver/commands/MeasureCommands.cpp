// What the game costs: the frames drawn in the window, and the memory of the process.
#include <fmt/core.h>

#include <algorithm>
#include <fstream>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "driver/Command.h"

namespace {

constexpr double FrameBudgetSeconds = 1.0 / 60;

double Milliseconds(double seconds) { return std::round(seconds * 10000) / 10; }

// The frame below which this share of all frames lies.
double Percentile(const std::vector<double>& sorted, double share) {
    return sorted[std::min(sorted.size() - 1, size_t(share * double(sorted.size())))];
}

void Frames(const Call& call) {
    Driver::Drawn drawn = call.driver.TakeDrawn();
    std::vector<double>& frames = drawn.frameSeconds;
    std::ranges::sort(frames);
    call.reply.Set("frames", double(frames.size()));
    if (!frames.empty()) {
        call.reply.Set("medianMs", Milliseconds(Percentile(frames, 0.5)));
        call.reply.Set("p99Ms", Milliseconds(Percentile(frames, 0.99)));
        call.reply.Set("longestMs", Milliseconds(frames.back()));
        const auto over = std::ranges::count_if(frames, [](double seconds) { return seconds > FrameBudgetSeconds; });
        call.reply.Set("over16_7ms", double(over));
    }
    Json late = Json::Array();
    for (const auto& [file, seconds] : drawn.lateReads)
        late.Push(fmt::format("{} {}ms", file.substr(file.rfind("/assets/") + 1), Milliseconds(seconds)));
    call.reply.Set("lateReads", std::move(late));
}

// In MiB, from the kernel's account of this process.
void Memory(const Call& call) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        for (const auto& [field, key] : {std::pair{"VmRSS:", "nowMiB"}, {"VmHWM:", "peakMiB"}}) {
            if (line.starts_with(field)) call.reply.Set(key, std::round(std::stod(line.substr(6)) / 102.4) / 10);
        }
    }
    call.reply.Set("texturesMiB", std::round(double(call.driver.TextureBytes()) / (1 << 20) * 10) / 10);
#ifdef __GLIBC__
    // What the program has asked of the heap and not given back, textures in software GL among it.
    const struct mallinfo2 heap = mallinfo2();
    call.reply.Set("heapInUseMiB", std::round(double(heap.uordblks + heap.hblkhd) / (1 << 20) * 10) / 10);
#endif
}

const Commands::Table Added{
    {"frames", "what the frames drawn with --window cost since last asked, and the pictures they waited for", Frames},
    {"memory", "the memory that the process holds now and has held at most, in MiB", Memory},
};

}  // namespace
