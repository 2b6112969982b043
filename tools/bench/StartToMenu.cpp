// A returning player's start, up to the main menu, not drawn.
#include "app/GameManager.h"
#include "bench/BenchRun.h"
#include "data/player/GameData.h"

namespace {

void SaveAReturningPlayer(const DriverOptions& options) {
    Driver driver(options);
    driver.WaitUntil([] { return GameManager::I().IsInited(); }, 1);
    GameData::I().SetIsDoneTutorialInGame(true);
    GameData::I().SetLastSelectFighter(std::array{0});
    driver.Quit();
}

void StartToMenu(benchmark::State& state) {
    const TempFolder data;
    const DriverOptions options{{.dataFolder = data.Path()}};
    SaveAReturningPlayer(options);
    for ([[maybe_unused]] const auto iteration : state) {
        Driver driver(options);
        const bool reached = driver.Run("until MainMenu 1")["ok"].AsBool();
        // Quitting writes the save, which is no part of starting.
        state.PauseTiming();
        const bool clean = driver.Quit().empty();
        state.ResumeTiming();
        if (reached && clean) continue;
        state.SkipWithError("the main menu did not open without a fault");
        break;
    }
}
BENCHMARK(StartToMenu)->Unit(benchmark::kMillisecond);

}  // namespace
