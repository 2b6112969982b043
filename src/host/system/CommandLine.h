// Reads a program's options, each declared once with its line of the usage text.
#pragma once

#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

// What the game and its driver are both started with.
struct RunOptions {
    std::filesystem::path dataFolder;
    std::optional<uint64_t> seed;
    glm::ivec2 size{1280, 720};
    // A template to run in place of the game.
    std::string scene;
    // Searched before the game's own.
    std::vector<std::filesystem::path> extraAssets;
};

class CommandLine {
public:
    // Throws std::invalid_argument to refuse the value.
    using Reader = std::function<void(const std::string& value)>;

    // Declares the options that fill `options`.
    CommandLine(std::string program, std::string summary, RunOptions& options);

    // With no `valueName` the option takes no value.
    void Add(std::string name, std::string valueName, std::string help, Reader read);
    // The exit code, if the program should end here: the usage text was asked for, or was needed.
    std::optional<int> Read(int argc, const char* const* argv) const;
    // Says what is wrong and how to do better, and gives the exit code.
    int Refuse(const std::string& problem) const;

private:
    struct Option {
        std::string name;
        std::string valueName;
        std::string help;
        Reader read;
    };

    std::string Usage() const;

    std::string mProgram;
    std::string mSummary;
    std::vector<Option> mOptions;
};
