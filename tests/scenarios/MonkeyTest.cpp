// Random play finds no fault and no dead end, and the watchdog that says so can tell.
#include "app/GlobalInfo.h"
#include "data/player/GameData.h"
#include "driver/monkey/Watchdog.h"
#include "framework/ui/CanvasManager.h"
#include "support/BattleTest.h"
#include "support/Seeds.h"

namespace {

class MonkeyPlay : public ScenarioTest, public testing::WithParamInterface<int> {
protected:
    // The seed is set on construction, ahead of the test's first command, so each parameter gives
    // a run of its own.
    MonkeyPlay() { options.seed = GetParam(); }
};

TEST_P(MonkeyPlay, ANewPlayerIsNeverStuck) { Do("monkey 300 storm"); }

TEST_P(MonkeyPlay, AReturningPlayerIsNeverStuck) {
    // Play that stays on a few screens would find no fault either, so more than five must have
    // been seen.
    EXPECT_GT(Do("returning; monkey 400 storm")["screens"].Items().size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(Seed, MonkeyPlay, Seeds(2), testing::PrintToStringParamName());

using WatchdogTest = BattleTest;

TEST_F(WatchdogTest, ItNoticesEachKindOfDeadEnd) {
    // Each row pairs words from the expected complaint with the damage that should cause it.
    const std::pair<const char*, void (*)()> cases[] = {
        {"balance is negative", [] { GameData::I().AddHardCurrency(-1000000, "test"); }},
        {"input lock", [] { *GlobalInfo::IsLockInput = true; }},
        {"time is stopped", [] { Time::SetScale(0); }},
        {"window is empty", [] { CanvasManager::PopAllLayer(eUILayer::Menu); }},
        {"the player is frozen", [] { Player().isPause = true; }},
        {"the player cannot act", [] { Player().ChangeState(Player().nullState); }},
    };
    for (const auto& [complaint, breakGame] : cases) {
        // A new folder for each case, so that damage such as a negative balance is not loaded by
        // the next one.
        const TempFolder fresh;
        options.dataFolder = fresh.Path();
        Begin("TRAINING 0 1");
        {
            // The inner block ends the watchdog before Quit takes away the game it watches.
            const Watchdog watchdog(Game());
            Do("wait 1");
            breakGame();
            EXPECT_THAT(Try("wait 60")["error"].AsString(), testing::HasSubstr(complaint));
        }
        Quit();
    }
}

}  // namespace
