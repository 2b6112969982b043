// A test that plays the whole game through the driver, from a fresh data folder. A command that fails ends the
// test, and a fault that the engine catches fails it.
#pragma once

#include <gmock/gmock.h>

#include "driver/Driver.h"
#include "support/Folders.h"

class ScenarioTest : public testing::Test {
protected:
    ScenarioTest();
    ~ScenarioTest() override;

    // Runs commands, parted by semicolons or lines, and gives the last one's answer.
    Json Do(std::string_view commands);
    // For a command that may fail.
    Json Try(std::string_view command) { return Game().Run(command); }
    Json State() { return Do("state"); }
    // The parameters of each analytics event of that name, oldest first.
    std::vector<Json> Events(std::string_view name);

    // The game starts when it is first asked for, so a test can first change `options` and fill the folders.
    Driver& Game();
    // Quits as closing the window does. The next command starts the game again, with the clock where it stood.
    void Quit();
    void Restart();
    // Ends the game as a kill or a power cut does: the next start finds only what it had written so far.
    void Kill();

    TempFolder data;
    // Searched before the shipped content.
    TempFolder assets;
    DriverOptions options;
    size_t expectedFaults = 0;

private:
    std::unique_ptr<Driver> mDriver;
};
