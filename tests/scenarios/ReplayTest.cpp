// The same seed and input give the same game, in one process and whether or not it is drawn.
#include "engine/draw/DrawList.h"
#include "engine/scene/World.h"
#include "support/ScenarioTest.h"

namespace {

// Builds a draw list in every frame, as a window does.
struct Onlooker : System {
    void Layout() override { World::I().Draw(list); }

    DrawList list;
};

class Replay : public ScenarioTest {
protected:
    // The state after each second of a new player's fight.
    std::vector<std::string> Play(uint64_t seed, bool drawn) {
        Quit();
        for (const auto& file : std::filesystem::directory_iterator(data.Path())) remove_all(file.path());
        options.time = DriverOptions().time;
        options.seed = seed;
        Game();
        if (drawn) World::Use<Onlooker>();
        Do("battle VERSUS 0 12; set p1.ki 200; set p2.ki 200");
        std::vector<std::string> states;
        for (int second = 0; second < 12; ++second) {
            Try("fight 1");
            states.push_back(State().Dump());
        }
        return states;
    }
};

TEST_F(Replay, AFightDependsOnItsSeedAndNotOnBeingDrawn) {
    const std::vector<std::string> unseen = Play(7, false);
    EXPECT_EQ(Play(7, true), unseen);
    EXPECT_NE(Play(8, false), unseen);
}

}  // namespace
