/*
 * Keeps the commands and the parts of `state` in two tables, and runs a line of text against them.
 * Static `Table` and `StatePart` objects fill the tables before the driver uses them. `Run` splits
 * the line, finds the command by its first word and checks the word count against its usage. A
 * refusal is thrown as `CommandError`, and `Help` prints the same tables.
 */
#include "driver/Command.h"

#include <fmt/core.h>

#include <iterator>
#include <map>
#include <sstream>

#include "engine/base/Parse.h"

namespace {

// Being local to the function, the map is made at first use, so static objects in other files can
// add to it whatever order they are initialised in.
std::map<std::string, Commands::Command>& ByName() {
    static std::map<std::string, Commands::Command> commands;
    return commands;
}

std::map<std::string_view, Json (*)()>& StateParts() {
    static std::map<std::string_view, Json (*)()> parts;
    return parts;
}

std::vector<std::string> Words(std::string_view line) {
    std::istringstream stream{std::string(line)};
    return {std::istream_iterator<std::string>(stream), {}};
}

void State(const Call& call) {
    for (const auto& [key, describe] : StateParts()) call.reply.Set(key, describe());
}

const Commands::Table Added{{"state", "describes the game as it is now", State}};

}  // namespace

double Call::Number(size_t index) const {
    // A missing argument makes `at` throw, which fails the command too.
    const std::optional<double> number = ParseNumber<double>(arguments.at(index));
    if (!number) throw CommandError(arguments[index] + " is not a number");
    return *number;
}

bool Call::Choice(size_t index, std::string_view yes, std::string_view no) const {
    const std::string& word = arguments.at(index);
    if (word != yes && word != no) throw CommandError(fmt::format("expected {} or {}, not {}", yes, no, word));
    return word == yes;
}

Commands::Table::Table(std::initializer_list<Command> commands) {
    // The name is the first word of the usage. If two commands share a name, the one added first
    // stays.
    for (const Command& command : commands) ByName().emplace(Words(command.usage).front(), command);
}

Commands::StatePart::StatePart(std::string_view key, Json (*describe)()) { StateParts().emplace(key, describe); }

void Commands::Run(Driver& driver, std::string_view line, Json& reply) {
    const std::vector<std::string> words = Words(line);
    // A blank line has no words and is refused as unknown.
    const auto found = words.empty() ? ByName().end() : ByName().find(words.front());
    if (found == ByName().end()) throw CommandError(fmt::format("unknown command: {}", line));

    const std::string_view usage = found->second.usage;
    // The words before the first "[" are the least allowed, and all of the usage's words the most.
    // A usage of "name A [B]" takes 2 or 3 words, the name included; one without "[" takes exactly
    // its own number.
    if (words.size() < Words(usage.substr(0, usage.find('['))).size() || words.size() > Words(usage).size())
        throw CommandError(fmt::format("usage: {}", usage));
    found->second.run({driver, {words.begin() + 1, words.end()}, reply});
}

std::string Commands::Help() {
    std::string help;
    for (const auto& [name, command] : ByName()) {
        help += fmt::format("\n  {:<24} {}", command.usage, command.help);
        if (name != "state") continue;
        help += fmt::format("\n  {:<24} with", "");
        for (const auto& [key, describe] : StateParts()) help += fmt::format(" {},", key);
        // Drops the comma after the last key.
        help.pop_back();
    }
    return help;
}
