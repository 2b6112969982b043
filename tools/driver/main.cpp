/*
 * Feeds standard input to one driver a line at a time and prints each reply before reading the
 * next line. A failed command does not end the run: its result is only folded into the exit code,
 * and the lines after it still run. An exception that escapes the driver does end it, with exit
 * code 1.
 */
#include <fmt/core.h>

#include <ctime>
#include <iostream>

#include "driver/Command.h"

namespace {

Clock::Instant ReadTime(const std::string& text) {
    std::tm parts{};
    const char* rest = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &parts);
    // `strptime` gives null on a mismatch, and otherwise the first character it left unread, so
    // "2030-01-01T12:00:00Zx" is refused too.
    if (!rest || *rest) throw std::invalid_argument("not a time such as 2030-01-01T12:00:00Z");
    return Clock::Instant(std::chrono::seconds(timegm(&parts)));
}

bool IsBlankOrComment(const std::string& line) {
    // The carriage return is in the set so that an empty line from a file with Windows line ends
    // counts as blank.
    const size_t first = line.find_first_not_of(" \t\r");
    return first == line.npos || line[first] == '#';
}

// Whether every command succeeded and the engine caught no fault.
bool Drive(const DriverOptions& options) {
    Driver driver(options);
    bool succeeded = true;
    for (std::string line; std::getline(std::cin, line);) {
        if (IsBlankOrComment(line)) continue;
        const Json reply = driver.Run(line);
        succeeded &= reply["ok"].AsBool();
        // `endl` flushes, so a program that waits for each answer before it sends the next command
        // is not left hanging.
        std::cout << reply.Dump() << std::endl;
    }
    // `Quit` stands first because `&&` would skip it after a failed command.
    return driver.Quit().empty() && succeeded;
}

}  // namespace

int main(int argc, char** argv) {
    DriverOptions options;
    CommandLine commandLine(
        "inkfist-drive",
        "Runs the game on a hand-cranked clock, with no window and no sound. It reads a command a line from\n"
        "standard input and answers each with a line of JSON; blank lines and lines that begin with # are skipped.\n"
        "At the end of input it quits the game as closing the window does. It exits 1 if a command failed or the\n"
        "engine caught a fault. --data-dir is required.\n" +
            Commands::Help(),
        options);
    commandLine.Add("--time", "UTC", "the wall clock at the start (2030-01-01T12:00:00Z)",
                    [&options](const std::string& value) { options.time = ReadTime(value); });
    commandLine.Add("--window", "", "draws every frame in a window, as the game does, and times it",
                    [&options](const std::string&) { options.window = true; });
    if (const std::optional<int> exitCode = commandLine.Read(argc, argv)) return *exitCode;
    if (options.dataFolder.empty()) return commandLine.Refuse("--data-dir is required");

    try {
        return Drive(options) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "inkfist-drive: {}\n", error.what());
        return 1;
    }
}
