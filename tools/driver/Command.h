// The driver's table of commands. Each file in commands/ adds those of one subject:
//     const Commands::Table Added{{"wait S", "runs S seconds of frames", Wait}};
// A command fails by throwing.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "driver/Driver.h"

struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One use of a command. Its arguments count from 0, and there are as many as its usage allows.
struct Call {
    double Number(size_t index) const;
    double Number(size_t index, double fallback) const { return index < arguments.size() ? Number(index) : fallback; }
    // True for the word `yes`, false for the word `no`.
    bool Choice(size_t index, std::string_view yes, std::string_view no) const;

    Driver& driver;
    std::vector<std::string> arguments;
    Json& reply;
};

namespace Commands {

struct Command {
    // The name, then a word for each argument; those from the first "[" on may be left out.
    std::string_view usage;
    std::string_view help;
    void (*run)(const Call& call);
};

struct Table {
    Table(std::initializer_list<Command> commands);
};

// Adds a member to the answer of `state`.
struct StatePart {
    StatePart(std::string_view key, Json (*describe)());
};

void Run(Driver& driver, std::string_view line, Json& reply);
// One line a command.
std::string Help();

}  // namespace Commands
