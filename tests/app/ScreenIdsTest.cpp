// Every screen that the code can push has a shipped template that opens as a screen. The identifiers are read from
// the source, so a new one is checked without being listed here.
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "app/ScreenIds.h"
#include "framework/ui/BaseUIMenu.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;

// No screen answers to it: nothing that the game shows pushes it.
constexpr std::string_view UnbuiltScreen = "FusionMenu";

std::string ReadSource(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool Mentions(const std::string& text, const std::string& name) {
    const auto isWordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        const size_t end = at + name.size();
        if ((at == 0 || !isWordChar(text[at - 1])) && (end == text.size() || !isWordChar(text[end]))) return true;
    }
    return false;
}

// The identifiers that ScreenIds names and the rest of the code refers to, followed through the aliases, and any
// identifier written out where a screen is pushed.
std::set<std::string> PushedScreens() {
    const fs::path src = ShippedAssetFolders().front().parent_path() / "src";
    const fs::path declarations = src / "app" / "ScreenIds.h";

    std::map<std::string, std::string> values, aliases;
    const std::string header = ReadSource(declarations);
    const std::regex constant(R"re(const char\* (UI\w+) = (?:"([^"]*)"|(\w+));)re");
    for (std::sregex_iterator it(header.begin(), header.end(), constant), end; it != end; ++it)
        ((*it)[2].matched ? values : aliases)[(*it)[1]] = (*it)[2].matched ? (*it)[2] : (*it)[3];

    std::string code;
    std::set<std::string> pushed;
    const std::regex written(R"re(\b(?:Push|GoTo|LeaveFor)\((?:\*?\w+, )?"([^"]+)")re");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src)) {
        if (entry.path() == declarations || !entry.is_regular_file()) continue;
        const std::string text = ReadSource(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), written), end; it != end; ++it) pushed.insert((*it)[1]);
        code += text;
    }

    for (const auto& [name, target] : aliases)
        if (Mentions(code, name)) code += " " + target;
    for (const auto& [name, value] : values)
        if (name != "UIDefaultPath" && Mentions(code, name)) pushed.insert(value);
    return pushed;
}

class ScreenIdsTest : public EngineTest {};

// Of its kind too, which the start holds it to: one that holds another screen is damaged content.
TEST_F(ScreenIdsTest, EveryScreenThatTheCodePushesHasATemplateOfItsKind) {
    const std::set<std::string> pushed = PushedScreens();
    // The main menu and the fighter selection stand for the named and the aliased kinds.
    ASSERT_TRUE(pushed.contains(ScreenIds::UIMenuMain) && pushed.contains(ScreenIds::UIMenuChooseFighter));
    for (const std::string& identifier : pushed) {
        if (identifier == UnbuiltScreen) continue;
        const std::string path = ScreenIds::UIDefaultPath + identifier;
        try {
            const Template screen = Resources::LoadTemplate(path);
            EXPECT_TRUE(screen.Root().GetComponent<BaseUIMenu>()) << path << " is not a screen";
            const auto* kind =
                std::ranges::find(ScreenIds::Kinds, identifier, &std::pair<const char*, const char*>::first);
            ASSERT_NE(kind, std::end(ScreenIds::Kinds)) << identifier << " has no kind";
            EXPECT_TRUE(
                std::ranges::any_of(screen.Root().Components(),
                                    [kind](const auto& component) { return component->Type().name == kind->second; }))
                << path << " holds no " << kind->second;
        } catch (const AssetError& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

}  // namespace
