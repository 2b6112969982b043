#include "engine/assets/Fields.h"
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

TEST(ShippedFiles, EveryFileOfTheRealListIsBuiltAtItsSize) {
    CheckShippedFiles(ShippedAssetFolders());
    const Json list = Json::Parse(Files::Read(ShippedAssetFolders().back() / ShippedList).value());
    for (const char* file : {"UI/MainMenu.json", "pictures.json", "Art/Icons/Gold.png", "Fonts/Title.ttf"})
        EXPECT_TRUE(list.Find(file)) << file;
    EXPECT_TRUE(std::ranges::any_of(list.Members(), [](const Json::Member& m) { return m.key.ends_with(".ogg"); }));
}

// Whole content in two folders, as in a build tree.
struct Content {
    Content() {
        first.Write("UI/Menu.json", "{}");
        second.Write("Art/Gold.png", "12345");
        second.Write(ShippedList, R"({"UI/Menu.json": 2, "Art/Gold.png": 5})");
    }
    void Check() const { CheckShippedFiles({first.Path(), second.Path()}); }

    TempFolder first, second;
};

TEST(ShippedFiles, AMissingOrCutFileIsNamedAndWholeContentPasses) {
    Content().Check();
    const std::pair<std::function<void(const Content&)>, std::string> cases[] = {
        {[](const Content& c) { fs::remove(c.first.Path() / "UI/Menu.json"); }, "Missing: UI/Menu.json."},
        {[](const Content& c) { c.second.Write("Art/Gold.png", "123"); }, "Cut or changed: Art/Gold.png."},
        {[](const Content& c) { c.second.Write("Art/Gold.png", "123456"); }, "Cut or changed: Art/Gold.png."},
        // The file that the game would load is the one checked.
        {[](const Content& c) { c.first.Write("Art/Gold.png", "1"); }, "Cut or changed: Art/Gold.png."},
        {[](const Content& c) { fs::remove(c.second.Path() / ShippedList); }, "shipped.json is missing"},
        {[](const Content& c) { c.second.Write(ShippedList, R"({"UI/Menu.json": 2)"); }, "shipped.json is damaged"},
    };
    for (const auto& [damage, problem] : cases) {
        const Content content;
        damage(content);
        EXPECT_THAT([&] { content.Check(); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr(problem), HasSubstr("install it again"))));
    }
}

TEST(ShippedFiles, ADialogNamesAFewOfManyFiles) {
    const Content content;
    Json list = Json::Object();
    for (int i = 0; i < 20; ++i) list.Set(fmt::format("Art/Gone{}.png", i), 1);
    content.second.Write(ShippedList, list.Dump());
    EXPECT_THAT([&] { content.Check(); },
                ThrowsMessage<ContentError>(AllOf(HasSubstr("Art/Gone7.png and 12 more"), Not(HasSubstr("Gone8")))));
}

TEST(DataFolder, IsHeldByOneCopyAtATimeAndASecondWritesNothing) {
    const TempFolder data;
    const fs::path folder = data.Path() / "inkfist";
    std::optional<DataFolder> held(std::in_place, folder);
    EXPECT_EQ(held->Path(), folder);
    EXPECT_THAT([&] { DataFolder second(folder); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("already running"), HasSubstr(folder.string()))));
    EXPECT_TRUE(fs::is_empty(folder));
    held.reset();
    DataFolder again(folder);
}

}  // namespace
