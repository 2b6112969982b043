/*
 * Keeps a table of options, each with a reader that stores its value, and walks the arguments
 * through it. The constructor declares the shared options and Add lets a program append its own
 * before calling Read. Read applies values as it goes, so those ahead of a faulty argument have
 * already been stored when it refuses. The same table produces the usage text.
 */
#include "host/system/CommandLine.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/Parse.h"

namespace {

constexpr int MisuseExitCode = 2;
constexpr int SmallestSide = 64;
constexpr int LargestSide = 8192;

template <class Number>
Number ReadNumber(std::string_view text) {
    const std::optional<Number> number = ParseNumber<Number>(text);
    // Read turns this exception type into a refusal with usage text; other types pass through it.
    if (!number) throw std::invalid_argument("not a number");
    return *number;
}

glm::ivec2 ReadSize(std::string_view text) {
    const size_t cross = text.find('x');
    if (cross == text.npos) throw std::invalid_argument("not a size");
    const glm::ivec2 size{ReadNumber<int>(text.substr(0, cross)), ReadNumber<int>(text.substr(cross + 1))};
    // Both sides must lie within 64 to 8192: 64x8192 passes, 63x720 does not.
    if (std::min(size.x, size.y) < SmallestSide || std::max(size.x, size.y) > LargestSide)
        throw std::invalid_argument("too small or too large");
    return size;
}

}  // namespace

// The readers keep a reference to `options`, so it must outlive every call to Read.
CommandLine::CommandLine(std::string program, std::string summary, RunOptions& options)
    : mProgram(std::move(program)), mSummary(std::move(summary)) {
    Add("--data-dir", "DIR", "keep the saved game and the settings there",
        [&](const std::string& value) { options.dataFolder = value; });
    Add("--size", "WxH", "the size of the screen (1280x720)",
        [&](const std::string& value) { options.size = ReadSize(value); });
    Add("--seed", "N", "the seed of all chance",
        [&](const std::string& value) { options.seed = ReadNumber<uint64_t>(value); });
    Add("--scene", "PATH", "run this template in place of the game",
        [&](const std::string& value) { options.scene = value; });
    Add("--assets", "DIR", "look for content there first; may be repeated",
        [&](const std::string& value) { options.extraAssets.emplace_back(value); });
}

void CommandLine::Add(std::string name, std::string valueName, std::string help, Reader read) {
    mOptions.push_back({std::move(name), std::move(valueName), std::move(help), std::move(read)});
}

std::optional<int> CommandLine::Read(int argc, const char* const* argv) const {
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--help") {
            fmt::print("{}", Usage());
            return 0;
        }
        // The whole argument has to match, so "--size=640x480" is unknown; the value must be the
        // following argument.
        const auto option = std::ranges::find(mOptions, name, &Option::name);
        if (option == mOptions.end()) return Refuse("unknown option " + name);
        const bool takesValue = !option->valueName.empty();
        // Steps on to the value, which is taken as it stands even if it looks like an option.
        if (takesValue && ++i == argc) return Refuse(fmt::format("{} needs {}", name, option->valueName));
        try {
            option->read(takesValue ? argv[i] : "");
        } catch (const std::invalid_argument& error) {
            return Refuse(fmt::format("{} {}: {}", name, argv[i], error.what()));
        }
    }
    return std::nullopt;
}

int CommandLine::Refuse(const std::string& problem) const {
    // Goes to the error stream, unlike the text that --help asks for, which is printed normally
    // and exits with 0.
    fmt::print(stderr, "{}: {}\n\n{}", mProgram, problem, Usage());
    return MisuseExitCode;
}

std::string CommandLine::Usage() const {
    std::string usage = fmt::format("Usage: {} [OPTION]...\n{}\n\n", mProgram, mSummary);
    const auto addLine = [&usage](const std::string& form, const std::string& help) {
        // Pads the form to 16 characters so the help lines up: "--data-dir DIR" has 14 and gets
        // two more spaces. A longer form pushes its help to the right.
        usage += fmt::format("  {:<16} {}\n", form, help);
    };
    for (const Option& option : mOptions) addLine(option.name + " " + option.valueName, option.help);
    addLine("--help", "show this text");
    return usage;
}
