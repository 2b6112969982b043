/*
 * Follows the game from its first frame to the first fight or the main menu, and checks what
 * restarts, interruptions and quitting do to the save. State passes from one run to the next
 * through the data folder: a test changes the player's data, calls Start again and looks at what
 * the new run has read. Frames advance only through Step, Do and the start helpers, so several
 * tests rely on no frame running between a change and the check that follows it.
 */
#include "app/GameManager.h"
#include "app/GlobalInfo.h"
#include "app/Session.h"
#include "data/modes/DailyTaskManager.h"
#include "data/player/GameData.h"
#include "data/remote/GameRemoteConfig.h"
#include "data/tables/ConfigDataManager.h"
#include "engine/base/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/touch/TouchRouter.h"
#include "framework/ui/CanvasManager.h"
#include "support/FakeBattle.h"
#include "support/GameTest.h"

namespace {

class StartUp : public GameTest {
protected:
    // The whole stack as one JSON text, so a comparison covers the names, their order and the
    // absence of further screens.
    std::string Screens() { return State()["screens"].Dump(); }
    bool HasFile(const std::string& name) { return std::filesystem::exists(data.Path() / name); }
    bool HasSave() { return HasFile(SaveGameManager::MANDATORY_SAVE_NAME); }
    // Leaves a running game whose data belongs to a player past the tutorial; the caller's next
    // Start reads it back. The match count of 5 is a marker: it shows whether that start kept the
    // record or reset it to 0.
    void FinishFirstFight(int chosenFighter) {
        Start();
        GameData::I().SetIsDoneTutorialInGame(true);
        GameData::I().SetLastSelectFighter(std::array{chosenFighter});
        GameData::I().SetMatchCount(5);
    }
};

TEST_F(StartUp, ANewPlayerGoesFromTheSplashIntoTheFirstFightWithinAFewFrames) {
    Game().Step();
    EXPECT_EQ(Screens(), R"(["FlashScreen"])");
    Do("until PreBattle 0.25");
    EXPECT_EQ(GameManager::I().P1FighterID[0], 19);
    EXPECT_EQ(GameManager::I().P2FighterID[0], 0);
    // The first fight is the first record of the story table, so its reward has to be that
    // record's.
    EXPECT_EQ(Session::I().CurrentMission.Reward, GlobalInfo::I().GetConfigStoryMode().Data[0].Reward);
    Do("open BattleMenu");
    // With the tutorial still ahead the panels begin hidden. Compare the repeated first fight
    // below, where the tutorial is done and they must be visible.
    EXPECT_FALSE(Screen("BattleMenu")->panelsShown);
}

TEST_F(StartUp, AReturningPlayerGetsTheMainMenuOnce) {
    FinishFirstFight(1);
    Start();
    // A further remote update after the menu is up must not push a second one.
    GameRemoteConfig::EventUpdateParam.Raise();
    EXPECT_EQ(Screens(), R"(["MainMenu"])");
    EXPECT_EQ(GameData::I().GetMatchCount(), 5);
    EXPECT_EQ(Time::TargetFrameRate(), 45);
}

TEST_F(StartUp, TheFirstFightComesAgainWithoutAChosenFighterOrOnRequest) {
    // The tutorial is done but no fighter is stored, which is enough to bring the first fight
    // back. The match count survives in this case.
    FinishFirstFight(NoFighter);
    Start();
    EXPECT_TRUE(Screen("PreBattle"));
    EXPECT_EQ(GameData::I().GetMatchCount(), 5);
    Do("open BattleMenu");
    EXPECT_TRUE(Screen("BattleMenu")->panelsShown) << "no lesson would bring them back";

    FinishFirstFight(1);
    // The request overrides a complete record, resets the match count and is then cleared so that
    // it works once. Reading it back with a default of 9 shows that a 0 was really stored and the
    // key not just removed.
    Preferences::SetInt("EditorMenu", 1);
    Start();
    EXPECT_TRUE(Screen("PreBattle"));
    EXPECT_EQ(GameData::I().GetMatchCount(), 0);
    EXPECT_EQ(Preferences::GetInt("EditorMenu", 9), 0);
}

TEST_F(StartUp, WithoutARemoteAnswerTheMenuComesAfterSevenSeconds) {
    // Content that cannot be parsed counts as no answer. The menu must be absent at 6.8 seconds
    // and present by about 7.3.
    data.Write("remote_config.json", "not json");
    Do("wait 6.8");
    EXPECT_FALSE(Screen("MainMenu"));
    Do("until MainMenu 0.5");
}

TEST_F(StartUp, AnInterruptionBeforeTheLoadLeavesTheSaveAloneAndIsCountedAfterIt) {
    Start();
    GameData::I().AddSoftCurrency(77, "test");
    // Quitting counts one leave, and sending the game to the background before the load another.
    const int leaves = DailyTaskManager::I().GetCounterOutGameOnDay();
    Restart();
    Game().Step();
    // The rest is meaningful only if the suspension comes before the load has finished, so this is
    // asserted rather than assumed.
    ASSERT_FALSE(GameManager::I().IsInited());
    Do("suspend; resume; until MainMenu");
    EXPECT_EQ(DailyTaskManager::I().GetCounterOutGameOnDay(), leaves + 2);
    Start();
    // A save made during that early interruption would have replaced the stored balance with data
    // that was not loaded yet.
    EXPECT_EQ(GameData::I().GetSoftCurrency(), 77);
}

// Also in a battle, where the autosave waits for the end.
TEST_F(StartUp, WhatAFrameChangesIsOnTheDiskAtItsEndInOneWrite) {
    Start();
    const FakeBattle battle;
    const auto stored = [this] { return Files::Read(data.Path() / SaveGameManager::MANDATORY_SAVE_NAME).value(); };
    const std::string before = stored();
    Do("wait 20");
    EXPECT_EQ(stored(), before) << "nothing changed";

    GameData::I().AddSoftCurrency(5, "test");
    GameData::I().AddHardCurrency(5, "test");
    // Both gains are still only in memory, since no frame has ended since they were made.
    EXPECT_EQ(stored(), before);
    Game().Step();
    // The frame hands the records over as it ends; the writer's thread puts them on the disk.
    SaveGameManager::I().Flush();
    const std::string after = stored();
    EXPECT_NE(after, before);
    EXPECT_EQ(Files::Read(data.Path() / (std::string("_") + SaveGameManager::MANDATORY_SAVE_NAME)), before)
        << "one write, which made the file before it the backup";
    EXPECT_FALSE(GameData::I().DataChanged);
}

TEST_F(StartUp, WhatIsWonInAnUnfocusedWindowIsSavedOnQuitting) {
    Start();
    World::I().SetFocused(false);
    EXPECT_TRUE(HasSave());
    // The loss of focus has already saved, and the test runs no frame after this gain, so it can
    // only reach the disk through the save made on quitting.
    GameData::I().AddSoftCurrency(5, "test");
    Start();
    EXPECT_EQ(GameData::I().GetSoftCurrency(), 5);
}

TEST_F(StartUp, OneInterruptionSavesOnceAndLeavesTheBackupAlone) {
    Start();
    Do("wait 2");
    const std::string backupName = std::string("_") + SaveGameManager::MANDATORY_SAVE_NAME;
    const std::optional<std::string> backup = Files::Read(data.Path() / backupName);
    GameData::I().AddSoftCurrency(5, "test");
    World::I().SetFocused(false);
    EXPECT_FALSE(GameData::I().DataChanged);
    GameData::I().AddSoftCurrency(5, "test");
    World::I().SetSuspended(true);
    // Focus loss and suspension arrive as a pair for one interruption. The first saved; the second
    // must not save again, so the gain made between them stays marked as changed.
    EXPECT_TRUE(GameData::I().DataChanged);

    World::I().SetSuspended(false);
    // After a resume this is a new interruption, and it does save. The backup still holds what it
    // held before both saves.
    World::I().SetSuspended(true);
    EXPECT_FALSE(GameData::I().DataChanged);
    EXPECT_EQ(Files::Read(data.Path() / backupName), backup);
}

TEST_F(StartUp, TheSplashDropsItsDebuggingPanelAndIsNeverCached) {
    FinishFirstFight(1);
    // Replaces the splash's template with one whose panel can be looked up by name. The restart
    // below is what makes the game load it.
    assets.Write("UI/FlashScreen.json", R"({"FlashScreen": {"CheatChoosePlatform": "Panel"},
        "children": [{"name": "LoadingText", "Text": {}}, {"name": "Panel"}]})");
    Restart();
    Game().Step();
    const Ref<BaseUIMenu> splash = CanvasManager::GetMenu("FlashScreen");
    EXPECT_FALSE(splash->Obj().FindChild("Panel"));
    Do("until MainMenu; wait 0.1");
    // A Ref turns false once its object is destroyed, so this shows that the splash is gone and
    // not just hidden.
    EXPECT_FALSE(splash);
}

TEST_F(StartUp, OnlyALongAbsenceBeginsANewSession) {
    Start();
    // The limit is exclusive: exactly 900 seconds away continues the session, and one second more
    // begins the next.
    for (const auto& [absence, sessions] : {std::pair{900, 0}, {901, 1}}) {
        World::I().SetSuspended(true);
        Skip(absence);
        World::I().SetSuspended(false);
        EXPECT_EQ(GameData::I().GetCurrentSessionNumber(), sessions);
    }
}

// The splash screen would wait for it for ever.
TEST_F(StartUp, ABrokenTableIsNamedAndEndsTheGameBeforeASaveIsWritten) {
    assets.Write("DataTable/ConfigAI.json", R"({"records": [{"id": "one"}]})");
    EXPECT_THAT([&] { Do("wait 10"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("DataTable/ConfigAI.json")));
    expectedFaults = 1;
    Quit();
    // Quitting must not write a save either, although the game got far enough to read its tables.
    EXPECT_FALSE(HasSave());
}

TEST_F(StartUp, TheDragThresholdFollowsTheScreensDensity) {
    Game().device.info.dpi = 200;
    // Read before the start applies the screen's density, as the base for comparison.
    const float before = TouchRouter::DragThreshold();
    Do("until MainMenu");
    EXPECT_EQ(TouchRouter::DragThreshold(), 2 * before);
}

TEST_F(StartUp, TheStoryStageOrElseTheModeSetsTheOpponentsLevel) {
    Start();
    // Draws a level at random and looks up the difficulty of its record. The mission and the mode
    // are given different difficulties, so the result tells which of the two was used.
    const auto level = [] { return ConfigDataManager::configAI->GetRecord(GameManager::RandomAILevel())->diffcult; };
    Session::I().CurrentMission.AILevel = GameDifficult::HARD;
    GameData::I().SetDifficulty(GameMode::VERSUS, GameDifficult::MEDIUM);
    EXPECT_EQ(level(), GameDifficult::HARD);
    GameData::I().SetCurrentGameMode(GameMode::VERSUS);
    EXPECT_EQ(level(), GameDifficult::MEDIUM);
    // The pick is random, so it is repeated to give a wrong candidate a chance to appear.
    for (int i = 0; i < 20; ++i) EXPECT_THAT(GameManager::RandomFighter(false, 1), testing::AnyOf(0, 12));
}

}  // namespace
