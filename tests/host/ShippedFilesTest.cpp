/*
 * Checks the CRC-32 sums, the check of shipped content against its list, and the hold that one
 * running copy has on the data folder. Most cases build a small whole tree in two temporary
 * folders, damage one thing in it, and expect a ContentError that names the problem and tells the
 * player to install again. One test runs the same check over the real asset folders, so a list
 * that no longer fits the build fails here too.
 */
#include "engine/assets/Fields.h"
#include "engine/base/Crc32.h"
#include "engine/base/Files.h"
#include "host/system/ShippedFiles.h"
#include "host/system/StandardFolders.h"
#include "support/Folders.h"

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// The sums that zip files and PNG chunks have, as the asset build writes them.
static_assert(Crc32("123456789") == 0xcbf43926);
static_assert(Crc32("The quick brown fox jumps over the lazy dog") == 0x414fa339);
static_assert(Crc32("") == 0);

TEST(ShippedFiles, EveryFileOfTheRealListIsBuiltAsListed) {
    CheckShippedFiles(ShippedAssetFolders());
    // The list lies in the last of the folders, and Content below keeps its own in the second for
    // the same reason.
    const Json list = Json::Parse(Files::Read(ShippedAssetFolders().back() / ShippedList).value());
    // JSON entries carry a sum beside their size, while pictures and fonts are listed without one.
    for (const char* file : {"UI/MainMenu.json", "pictures.json", "Rig/Fighter/Body.json"})
        EXPECT_TRUE(list[file].Find("crc32")) << file;
    for (const char* file : {"Art/Icons/Gold.png", "Fonts/Title.ttf"}) EXPECT_FALSE(list[file].Find("crc32")) << file;
    EXPECT_TRUE(std::ranges::any_of(list.Members(), [](const Json::Member& m) { return m.key.ends_with(".ogg"); }));
}

// Whole content in two folders, as in a build tree.
struct Content {
    Content() {
        first.Write("UI/Menu.json", "{}");
        second.Write("Art/Gold.png", "12345");
        // The sizes are those of the strings above, 2 for the menu and 5 for the picture, and the
        // sum is that of the two braces. Whoever changes either string must change this list too.
        second.Write(ShippedList, R"({"UI/Menu.json": {"size": 2, "crc32": "a3a6bf43"}, "Art/Gold.png": {"size": 5}})");
    }
    // The order matters: a file in the first folder hides one of the same path in the second.
    void Check() const { CheckShippedFiles({first.Path(), second.Path()}); }

    TempFolder first, second;
};

TEST(ShippedFiles, AMissingCutOrChangedFileIsNamedAndWholeContentPasses) {
    // Gives a damage step that replaces the whole list and leaves the listed files alone. The text
    // is captured by value because the step runs long after this call has returned.
    const auto listing = [](std::string list) {
        return [list](const Content& c) { c.second.Write(ShippedList, list); };
    };
    // Each damage step is paired with a text the error must contain; an empty text means that the
    // check must pass.
    const std::pair<std::function<void(const Content&)>, std::string> cases[] = {
        {[](const Content&) {}, ""},
        {[](const Content& c) { fs::remove(c.first.Path() / "UI/Menu.json"); }, "Missing: UI/Menu.json."},
        {[](const Content& c) { c.second.Write("Art/Gold.png", "123"); }, "Cut or changed: Art/Gold.png."},
        {[](const Content& c) { c.second.Write("Art/Gold.png", "123456"); }, "Cut or changed: Art/Gold.png."},
        // Text is read whole; the same size is not enough.
        {[](const Content& c) { c.first.Write("UI/Menu.json", "[]"); }, "Cut or changed: UI/Menu.json."},
        // The file that the game would load is the one checked.
        {[](const Content& c) { c.first.Write("Art/Gold.png", "1"); }, "Cut or changed: Art/Gold.png."},
        {[](const Content& c) { fs::remove(c.second.Path() / ShippedList); }, "shipped.json is missing"},
        // The list itself never turns the check off.
        {listing(R"({"UI/Menu.json": {"size": 2)"), "shipped.json is damaged"},
        {listing("{}      "), "shipped.json is damaged"},
        {listing(R"(["UI/Menu.json"])"), "shipped.json is damaged"},
        {listing(R"({"UI/Menu.json": 2, "Art/Gold.png": 5})"), "shipped.json is damaged"},
        {listing(R"({"UI/Menu.json": {"size": 2}, "Art/Gold.png": {"size": 5}})"), "shipped.json is damaged"},
        {listing(R"({"UI/Menu.json": {"size": 2, "crc32": "A3A6BF43"}})"), "shipped.json is damaged"},
        {listing(R"({"UI/Menu.json": {"size": -2, "crc32": "a3a6bf43"}})"), "shipped.json is damaged"},
    };
    for (const auto& [damage, problem] : cases) {
        // Built anew for each case, so that one damage cannot add to the next.
        const Content content;
        damage(content);
        if (problem.empty())
            content.Check();
        else
            EXPECT_THAT([&] { content.Check(); },
                        ThrowsMessage<ContentError>(AllOf(HasSubstr(problem), HasSubstr("install it again"))))
                << problem;
    }
}

TEST(ShippedFiles, ADialogNamesAFewOfManyFiles) {
    const Content content;
    Json list = Json::Object();
    // None of the twenty files exists. The message names the first eight in list order, Gone0 to
    // Gone7, and only counts the other 20 - 8 = 12.
    for (int i = 0; i < 20; ++i) list.Set(fmt::format("Art/Gone{}.png", i), Json::Object({{"size", 1}}));
    content.second.Write(ShippedList, list.Dump());
    EXPECT_THAT([&] { content.Check(); },
                ThrowsMessage<ContentError>(AllOf(HasSubstr("Art/Gone7.png and 12 more"), Not(HasSubstr("Gone8")))));
}

TEST(DataFolder, IsHeldByOneCopyAtATimeAndASecondWritesNothing) {
    const TempFolder data;
    const fs::path folder = data.Path() / "inkfist";
    // Kept in an optional so that the hold can be given up in the middle of the test.
    std::optional<DataFolder> held(std::in_place, folder);
    EXPECT_EQ(held->Path(), folder);
    EXPECT_THAT([&] { DataFolder second(folder); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("already running"), HasSubstr(folder.string()))));
    // Still held at this point, so neither the holder nor the refused copy may leave a file in the
    // folder.
    EXPECT_TRUE(fs::is_empty(folder));
    held.reset();
    // Throws, and so fails the test, if the reset above did not free the folder.
    DataFolder again(folder);
}

}  // namespace
