#include "engine/scene/Component.h"
#include "support/ScenarioTest.h"

namespace {

using testing::HasSubstr;

class FaultyOnQuit : public Component {
public:
    void OnApplicationQuit() override { Ref<Object>()->Destroy(); }
};
REGISTER_COMPONENT(FaultyOnQuit);

class DriverTest : public ScenarioTest {
protected:
    DriverTest() { options.scene = "Scenes/Empty"; }
};

TEST_F(DriverTest, ABadCommandIsRefusedWithItsReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"dance", "unknown command"},      {"wait", "usage: wait S"},        {"wait 1 2", "usage"},
        {"wait soon", "not a number"},     {"wait inf", "not a number"},     {"network maybe", "on or off"},
        {"spawn No/Such", "No/Such.json"}, {"shot /no/such/a.png", "a.png"},
    };
    for (const auto& [command, reason] : cases) EXPECT_THAT(Try(command)["error"].AsString(), HasSubstr(reason));
    EXPECT_THROW(Do("wait 1; dance"), std::runtime_error);
}

TEST_F(DriverTest, OnlyTheWallClockRunsWhileSuspendedAndItCarriesOverARestart) {
    const Clock::Instant start = Game().clock.now;
    Do("wait 1; suspend; wait 2; resume; clock 60");
    EXPECT_NEAR(Time::Now(), 1, 0.001);
    Restart();
    EXPECT_EQ(std::chrono::round<std::chrono::seconds>(Game().clock.now - start).count(), 63);
}

TEST_F(DriverTest, AFaultIsReportedEvenFromTheLastMoment) {
    assets.Write("Faulty.json", R"({"FaultyOnQuit": {}})");
    Do("spawn Faulty");
    expectedFaults = 1;
}

}  // namespace
