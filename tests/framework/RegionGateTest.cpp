/*
 * Loads a gate scene with varying device language, device region, lookup answer and network state,
 * and checks whether the game goes on to the next scene. The lookup is answered by hand between
 * two rounds of steps.
 */
#include "support/EngineTest.h"

namespace {

using RegionGateTest = EngineTest;

TEST_F(RegionGateTest, OnlyARestrictedPlayerStaysAtTheGate) {
    struct Case {
        const char *language, *region, *lookup, *error;
        bool online, passes;
    };
    // While online, one sign is enough to hold the player: zh, CN on the device, or CN in the
    // answer. The offline row passes, and so do an unreadable answer and a timeout.
    const Case cases[] = {
        {"en", "US", R"({"country_code": "US"})", "", true, true},
        {"zh", "US", R"({"country_code": "US"})", "", true, false},
        {"en", "CN", R"({"country_code": "US"})", "", true, false},
        {"en", "US", R"({"country_code": "CN"})", "", true, false},
        {"en", "US", R"({"country_code": "CN"})", "", false, true},
        {"en", "", "<html>", "", true, true},
        {"en", "US", "", "timed out", true, true},
    };
    assets.Write("Gate.json", R"({"CPlayerFilter": {"NextScene": "Game"}})");
    assets.Write("Game.json", "{}");
    data.Write("settings.json", R"({"geo_lookup_url": "http://127.0.0.1/geo"})");
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", c.language, c.region, c.lookup));
        Restart();
        device.info.language = c.language;
        device.info.region = c.region;
        device.network = c.online ? Reachability::Mobile : Reachability::NotReachable;
        const Ref<Object> gate = world->LoadScene("Gate");
        Step(2);
        // Takes the requests out of the list, so the next case starts without them.
        for (const auto& [request, response] : std::exchange(http.requests, {})) {
            EXPECT_EQ(request.url, "http://127.0.0.1/geo");
            *response = {.done = true, .error = c.error, .body = c.lookup};
        }
        Step(3);
        EXPECT_EQ(world->ActiveScene().name, c.passes ? "Game" : "Gate");
        EXPECT_EQ(!gate, c.passes);
    }
}

}  // namespace
