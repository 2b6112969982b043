// The start's check of the shipped content against its list, which runs before the window opens.
#include <benchmark/benchmark.h>

#include "host/system/ShippedFiles.h"
#include "host/system/StandardFolders.h"

namespace {

void ShippedCheck(benchmark::State& state) {
    const std::vector<std::filesystem::path> folders = AssetFolders();
    for ([[maybe_unused]] const auto iteration : state) CheckShippedFiles(folders);
}
BENCHMARK(ShippedCheck)->Unit(benchmark::kMillisecond);

}  // namespace
