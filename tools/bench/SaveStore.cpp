// A returning player's save: written with its backup, as the autosave does, and read back, as the start does.
#include "app/GameManager.h"
#include "bench/BenchRun.h"
#include "data/player/GameData.h"

namespace {

struct SavedGame : BenchRun {
    SavedGame() {
        driver.Run("returning");
        GameData::I().DataChanged = true;
        SaveGameManager::I().Save();
    }
};

void SaveWrite(benchmark::State& state) {
    SavedGame game;
    for ([[maybe_unused]] const auto iteration : state) {
        GameData::I().DataChanged = true;
        if (SaveGameManager::I().Save()) continue;
        state.SkipWithError("the save was not written");
        break;
    }
    game.Finish(state);
}
BENCHMARK(SaveWrite)->Unit(benchmark::kMicrosecond);

// The records are handed over again, without the notice that follows a start's load.
void SaveRead(benchmark::State& state) {
    SavedGame game;
    for ([[maybe_unused]] const auto iteration : state) SaveGameManager::I().Load(true, true, false);
    game.Finish(state);
}
BENCHMARK(SaveRead)->Unit(benchmark::kMicrosecond);

}  // namespace
