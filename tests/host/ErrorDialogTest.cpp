#include <ranges>

#include "engine/assets/Fields.h"
#include "engine/base/Files.h"
#include "host/system/ShippedFiles.h"
#include "host/window/ErrorDialog.h"
#include "support/Folders.h"

namespace {

// What the box is measured in. The window system draws its text in the fixed font, 7 pixels a character (the
// font's own average width, which a fixed font keeps for every character), and the box for 396 characters on one
// line was 2802 pixels wide: 30 pixels of margins.
constexpr size_t PixelsPerCharacter = 7;
constexpr size_t BoxMargins = 30;
constexpr size_t ScreenWidth = 1280;

size_t Characters(std::string_view line) {
    return size_t(
        std::ranges::count_if(line, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

// What the box may change: the spaces at the breaks, the first letter's case and the closing full stop.
std::string Words(std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    if (text.ends_with('.')) text.pop_back();
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The message of a start whose shipped list names these files, none of which is there.
std::string MissingMessage(const std::vector<std::string>& files) {
    const TempFolder content;
    Json list = Json::Object();
    for (const std::string& file : files) list.Set(file, Json::Object({{"size", 1}, {"crc32", "00000000"}}));
    content.Write(ShippedList, list.Dump());
    try {
        CheckShippedFiles({content.Path()});
    } catch (const ContentError& error) {
        return error.what();
    }
    ADD_FAILURE() << "the check passed";
    return "";
}

TEST(ErrorBox, BreaksLinesAtSpacesAndALongWordAfterItsSeparatorsOrWhereTheLineEnds) {
    const struct {
        std::string_view problem;
        size_t columns;
        std::string_view shown;
    } cases[] = {
        {"a bb ccc", 4, "A bb\nccc."},
        {"in UI/Popup/Rate.json", 20, "In\nUI/Popup/Rate.json."},
        {"see Rig/Fighter/Animations/Conjuring.json", 16, "See Rig/Fighter/\nAnimations/\nConjuring.json."},
        {R"(at C:\Games\Inkfist)", 9, "At C:\\\nGames\\\nInkfist."},
        {"abcdefghij", 4, "Abcd\nefgh\nij."},
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 2, "\xC3\xA9\xC3\xA9\n\xC3\xA9\xC3\xA9\n\xC3\xA9."},
        {"one\ntwo  three", 8, "One\ntwo\nthree."},
        {"shipped.json is missing.", 90, "shipped.json is missing."},
        {"", 10, ""},
    };
    for (const auto& [problem, columns, shown] : cases) EXPECT_EQ(BoxText(problem, columns), shown) << problem;
}

TEST(ErrorBox, EveryLineFitsTheScreenAndTheWholeTextIsKept) {
    // The ten longest names that ship, and names longer than a line.
    const Json shipped = Json::Parse(Files::Read(ShippedAssetFolders().back() / ShippedList).value());
    std::vector<std::string> longest;
    for (const Json::Member& member : shipped.Members()) longest.push_back(member.key);
    std::ranges::sort(longest, std::greater{}, &std::string::size);
    longest.resize(10);
    const std::string deep = "Art/" + std::string(300, 'x') + ".png";
    const std::string problems[] = {
        MissingMessage(longest),
        MissingMessage({deep, "UI/" + std::string(120, 'y') + "/Menu.json"}),
        ContentError::Damaged(deep, deep + ": expected a value at line 1, column 2 " + std::string(200, '!')).what(),
    };
    EXPECT_THAT(problems[0], testing::HasSubstr("and 2 more"));
    for (const std::string& problem : problems) {
        const std::string shown = BoxText(problem);
        EXPECT_EQ(Words(shown), Words(problem));
        size_t lines = 0;
        for (const auto part : std::views::split(shown, '\n')) {
            const std::string_view line(part.begin(), part.end());
            EXPECT_LE(Characters(line) * PixelsPerCharacter + BoxMargins, ScreenWidth) << line;
            ++lines;
        }
        EXPECT_GT(lines, 2u) << problem;
    }
}

}  // namespace
