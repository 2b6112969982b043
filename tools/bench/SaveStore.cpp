// A returning player's save: written with its backup, as the autosave does, and read back, as the start does.
// `SaveWrite` is what the calling frame pays; `SaveWriteToDisk` waits for the disk's part as well.
#include "app/GameManager.h"
#include "bench/BenchRun.h"
#include "data/player/GameData.h"

namespace {

struct SavedGame : BenchRun {
    SavedGame() {
        driver.Run("returning");
        GameData::I().DataChanged = true;
        SaveGameManager::I().Save();
        SaveGameManager::I().Flush();
    }
};

void Write(benchmark::State& state, bool toDisk) {
    SavedGame game;
    for ([[maybe_unused]] const auto iteration : state) {
        GameData::I().DataChanged = true;
        if (SaveGameManager::I().Save() && (!toDisk || SaveGameManager::I().Flush())) continue;
        state.SkipWithError("the save was not written");
        break;
    }
    if (!SaveGameManager::I().Flush() && !state.error_occurred()) state.SkipWithError("the save was not written");
    game.Finish(state);
}

void SaveWrite(benchmark::State& state) { Write(state, false); }
BENCHMARK(SaveWrite)->Unit(benchmark::kMicrosecond);

void SaveWriteToDisk(benchmark::State& state) { Write(state, true); }
BENCHMARK(SaveWriteToDisk)->Unit(benchmark::kMicrosecond);

// The records are handed over again, without the notice that follows a start's load.
void SaveRead(benchmark::State& state) {
    SavedGame game;
    for ([[maybe_unused]] const auto iteration : state) SaveGameManager::I().Load(true, true, false);
    game.Finish(state);
}
BENCHMARK(SaveRead)->Unit(benchmark::kMicrosecond);

}  // namespace
