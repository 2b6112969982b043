#include "support/EngineTest.h"

#include "engine/platform/Platform.h"

EngineTest::EngineTest() {
    Log::Written.Subscribe(this, [this](Log::Level, const std::string& line) { log.push_back(line); });
    Restart();
}

EngineTest::~EngineTest() { EndRun(); }

void EngineTest::EndRun() {
    if (!world) return;
    // Clearing comes before the count, so faults raised during teardown are included.
    world->Clear();
    // The exchange resets the expectation, so the next run expects no faults.
    EXPECT_THAT(world->Faults(), testing::SizeIs(std::exchange(expectedFaults, 0)));
    world.reset();
}

void EngineTest::Restart() {
    EndRun();
    std::vector<std::filesystem::path> folders = ShippedAssetFolders();
    folders.insert(folders.begin(), assets.Path());
    world = std::make_unique<World>(Platform{clock, device, http, audio, typesetter, data.Path(), folders, 1});
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        clock.Advance(Time::FixedDelta);
        world->Step(Time::FixedDelta);
    }
}

// Rounds to whole frames: 0.5 s is 30 of them.
void EngineTest::Wait(float seconds) { Step(RoundToInt(seconds / Time::FixedDelta)); }

bool EngineTest::Logged(std::string_view part) const {
    return std::ranges::any_of(log, [part](const std::string& line) { return line.find(part) != line.npos; });
}
