// The game's own files, damaged past the check at the start, and two copies of the game on one data folder.
#include "engine/assets/Fields.h"
#include "engine/base/Files.h"
#include "support/ScenarioTest.h"

namespace fs = std::filesystem;

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

using BrokenInstall = ScenarioTest;

// Each file's size and time, to see that nothing was written.
std::map<fs::path, std::pair<uintmax_t, fs::file_time_type>> Listed(const fs::path& folder) {
    std::map<fs::path, std::pair<uintmax_t, fs::file_time_type>> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files[entry.path()] = {entry.file_size(), entry.last_write_time()};
    return files;
}

// Of the same size, so that only loading it finds the damage; the main menu is loaded once the tables are.
TEST_F(BrokenInstall, AFileDamagedInPlaceEndsTheGameWhenItIsLoadedAndNamesIt) {
    const std::tuple<std::string, std::string, std::string> damages[] = {
        {"UI/MainMenu.json", "\"RectTransform\": {", "\"RectTransform\": #"},
        {"UI/MainMenu.json", "\"RectTransform\": {", "\"RectTransfrom\": {"},
    };
    for (const auto& [file, whole, damaged] : damages) {
        std::string text = Files::Read(ShippedAssetFolders().front() / file).value();
        text.replace(text.find(whole), whole.size(), damaged);
        assets.Write(file, text);
        EXPECT_THAT([&] { Do("returning; until MainMenu 30"); }, ThrowsMessage<ContentError>(HasSubstr(file)))
            << damaged;
        expectedFaults = 1;
        Quit();
        fs::remove(assets.Path() / file);
    }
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
