/*
 * Runs the whole game through a Driver and feeds it text commands. Game creates the driver on
 * first use, and Quit checks its faults and removes it, so the next command starts a new run on
 * the same data folder.
 */
#include "support/ScenarioTest.h"

#include "support/EventLog.h"

ScenarioTest::ScenarioTest() {
    options.dataFolder = data.Path();
    options.extraAssets = {assets.Path()};
}

ScenarioTest::~ScenarioTest() { Quit(); }

Json ScenarioTest::Do(std::string_view commands) {
    Json reply;
    for (size_t start = 0; (start = commands.find_first_not_of(" ;\n", start)) != commands.npos;) {
        // Cuts at semicolons and line ends: "tap A; wait 1" gives "tap A" and "wait 1". Empty
        // pieces are skipped.
        const std::string_view command = commands.substr(start, commands.find_first_of(";\n", start) - start);
        reply = Try(command);
        if (!reply["ok"].AsBool()) throw std::runtime_error(fmt::format("{}: {}", command, reply["error"].AsString()));
        start += command.size();
    }
    return reply;
}

Driver& ScenarioTest::Game() {
    // The options are read here, so a change to them takes effect only at the next start.
    if (!mDriver) mDriver = std::make_unique<Driver>(options);
    return *mDriver;
}

void ScenarioTest::Quit() {
    if (!mDriver) return;
    const std::vector<std::string> faults = mDriver->Quit();
    EXPECT_THAT(faults, testing::SizeIs(expectedFaults));
    expectedFaults = 0;
    // The next run continues from the time at which this one ended.
    options.time = mDriver->clock.now;
    mDriver.reset();
}

void ScenarioTest::Kill() {
    namespace fs = std::filesystem;
    const TempFolder disk;
    // The copy is taken before quitting and put back afterwards, so whatever quitting writes is
    // lost, as in a sudden end.
    fs::copy(data.Path(), disk.Path(), fs::copy_options::recursive);
    Quit();
    fs::remove_all(data.Path());
    fs::copy(disk.Path(), data.Path(), fs::copy_options::recursive);
}

void ScenarioTest::Restart() {
    Quit();
    Game();
}

std::vector<Json> ScenarioTest::Events(std::string_view name) {
    Game().Step();
    std::vector<Json> events = LoggedEvents(data, name);
    for (Json& event : events) event = event.Take("params");
    return events;
}
