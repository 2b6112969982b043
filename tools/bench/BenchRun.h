// A driven run for a benchmark, in a data folder of its own.
#pragma once

#include <benchmark/benchmark.h>

#include "driver/Driver.h"
#include "support/Folders.h"

struct BenchRun {
    // The whole game, unless a scene is named.
    explicit BenchRun(std::string scene = {}) : driver({{.dataFolder = data.Path(), .scene = std::move(scene)}}) {}

    // A figure measured over a fault would mean nothing.
    void Finish(benchmark::State& state) {
        const std::vector<std::string> faults = driver.Quit();
        if (!faults.empty()) state.SkipWithError(faults.front().c_str());
    }

    TempFolder data;
    Driver driver;
};
