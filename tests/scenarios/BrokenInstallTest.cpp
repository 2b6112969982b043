// The game's own files, damaged past the check at the start, and two copies of the game on one data folder.
#include "engine/assets/Fields.h"
#include "engine/base/Files.h"
#include "support/ScenarioTest.h"

namespace fs = std::filesystem;

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

using BrokenInstall = ScenarioTest;

// Each file's size and time, to see that nothing was written.
std::map<fs::path, std::pair<uintmax_t, fs::file_time_type>> Listed(const fs::path& folder) {
    std::map<fs::path, std::pair<uintmax_t, fs::file_time_type>> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files[entry.path()] = {entry.file_size(), entry.last_write_time()};
    return files;
}

std::string Shipped(const std::string& file) { return Files::Read(ShippedAssetFolders().front() / file).value(); }

// Of the same size, so that only loading it finds the damage; the main menu is loaded once the tables are. Each
// damage ends the game with what to do and the file's name, before the loader's own words.
TEST_F(BrokenInstall, AFileDamagedInPlaceEndsTheGameWhenItIsLoadedAndNamesIt) {
    const std::string file = "UI/MainMenu.json";
    const std::string whole = Shipped(file);
    const auto changed = [&](std::string_view from, std::string_view to) {
        std::string text = whole;
        return text.replace(text.find(from), from.size(), to);
    };
    // Another layout that is whole in itself, as another screen's or a part of one.
    const auto another = [&](const std::string& layout) {
        std::string text = Shipped(layout);
        return text.append(whole.size() - text.size(), ' ');
    };
    const std::pair<std::string, std::string> damages[] = {
        {changed("\"RectTransform\": {", "\"RectTransform\": #"), "Detail: parse error"},
        {changed("\"RectTransform\": {", "\"RectTransfrom\": {"), "Detail: unknown component"},
        {another("UI/GameModeMenu.json"), "Detail: it holds a GameModeMenu, not a MainMenu"},
        {another("UI/Popup/WinPopup.json"), "Detail: it holds a WinPopup, not a MainMenu"},
        {another("UI/TouchControls.json"), "Detail: its root holds no BaseUIMenu"},
    };
    for (const auto& [damaged, detail] : damages) {
        ASSERT_EQ(damaged.size(), whole.size());
        assets.Write(file, damaged);
        EXPECT_THAT([&] { Do("returning; until MainMenu 30"); },
                    ThrowsMessage<ContentError>(AllOf(StartsWith(ContentError::Advice),
                                                      HasSubstr("Damaged: UI/MainMenu.json."), HasSubstr(detail))));
        expectedFaults = 1;
        Quit();
    }
}

// Each is whole JSON of its listed size, damaged as play found it. Each names itself, though another file reads it or
// extends it, and ends the run or the battle before a crash, a dead button or a blank screen.
TEST_F(BrokenInstall, AFileDamagedInPlaceNamesItselfWhereverItIsRead) {
    enum class Ends { Run, Battle };
    struct Damage {
        std::string file;
        // Another layout's, or this text.
        std::string with;
        std::string play;
        Ends ends;
    };
    const std::string start = "returning; wait 3";
    const std::string battle = "returning; battle VERSUS 0 1; until Popup/MessagePopup 10";
    const Damage damages[] = {
        // Its rows gone: the roster would be empty, and the free try would crash.
        {"DataTable/ConfigFighter_Android.json", "{}", start, Ends::Run},
        {"DataTable/ConfigBattleMap.json", R"({"records": []})", start, Ends::Run},
        // Read within the scene, through DataTable/GlobalInfo.json.
        {"DataTable/ConfigStoryMode.json", "{}", start, Ends::Run},
        {"DataTable/ConfigDailyReward.json", "[]", start, Ends::Run},
        {"DataTable/GlobalInfo.json", "[]", start, Ends::Run},
        {"DataTable/IAPPackages.json", "{}", start, Ends::Run},
        {"Ads/HouseAds.json", "{}", start, Ends::Run},
        {"Ads/HouseAds.json", R"([{"brandd": "X"}])", start, Ends::Run},
        // Parts of screens, by reference or extended.
        {"UI/Fighters/Cell.json", "UI/Parts/Motes.json", "returning; wait 1; tap FightersButton; wait 1", Ends::Run},
        {"UI/Wheel/Wheel.json", "UI/Parts/Motes.json", "returning; wait 1; tap CasinoButton; wait 1", Ends::Run},
        {"UI/Daily/Task.json", "UI/Parts/Motes.json", "returning; wait 1; tap DailyTaskButton; wait 1", Ends::Run},
        // Read through UI/Hud/Controls.json, which Scenes/Battle.json extends.
        {"UI/TouchControls.json", "UI/Kit/Heading.json", "returning; battle VERSUS 0 1; wait 5", Ends::Run},
        {"Characters/PLAYER.json", "UI/Kit/Caption.json", battle, Ends::Battle},
        {"Characters/NPC.json", "UI/Kit/Caption.json", battle, Ends::Battle},
    };
    for (const auto& [file, with, play, ends] : damages) {
        SCOPED_TRACE(file);
        const std::string whole = Shipped(file);
        std::string damaged = with.ends_with(".json") ? Shipped(with) : with;
        ASSERT_LE(damaged.size(), whole.size());
        assets.Write(file, damaged.append(whole.size() - damaged.size(), ' '));
        const std::string named = fmt::format("{}. Damaged: {}. Detail: ", ContentError::Advice, file);
        if (ends == Ends::Run) {
            EXPECT_THAT([&] { Do(play); }, ThrowsMessage<ContentError>(StartsWith(named)));
            expectedFaults = 1;
        } else {
            Do(play);
            const Json texts = State()["texts"];
            EXPECT_TRUE(std::ranges::any_of(texts.Items(), [&](const Json& text) {
                return text.AsString().find("The battle cannot start: " + named) != std::string::npos;
            })) << texts.Dump();
            Do("until MainMenu");
        }
        Quit();
        assets.Write(file, whole);
    }
}

// The game goes on without the battle, but says which file and what to do.
TEST_F(BrokenInstall, ABattleWithADamagedArenaBacksOutAndNamesTheFile) {
    for (const fs::directory_entry& arena : fs::directory_iterator(ShippedAssetFolders().front() / "Map"))
        if (arena.is_regular_file()) {
            const std::string name = "Map/" + arena.path().filename().string();
            assets.Write(name, std::string(Shipped(name).size(), '#'));
        }
    Do("returning; battle STORY 0 1; until Popup/MessagePopup 10");
    const Json texts = State()["texts"];
    EXPECT_TRUE(std::ranges::any_of(texts.Items(), [](const Json& text) {
        return text.AsString().find(ContentError::Advice) != std::string::npos &&
               text.AsString().find("Damaged: Map/") != std::string::npos;
    })) << texts.Dump();
    Do("until MainMenu");
}

TEST_F(BrokenInstall, ASecondCopyOnOneDataFolderIsTurnedAwayAndWritesNothing) {
    Do("wait 2");
    Game().Step();
    const auto before = Listed(data.Path());
    EXPECT_THAT([&] { Driver second(options); }, ThrowsMessage<std::runtime_error>(AllOf(
                                                     HasSubstr("already running"), HasSubstr(data.Path().string()))));
    EXPECT_EQ(Listed(data.Path()), before);
    Do("restart; wait 1");
}

}  // namespace
