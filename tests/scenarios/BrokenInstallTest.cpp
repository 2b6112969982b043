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
        {another("UI/TouchControls.json"), "Detail: its root holds no screen"},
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
