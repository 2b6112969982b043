/*
 * Drives a TrackingManager through launches, restarts, ad views and purchases, and checks the
 * events that end up recorded under the fixture's data folder. Start spawns the manager and hands
 * back the shared instance; LoggedEvents and AttributedEvents then read what it wrote, so the
 * tests judge stored output and not calls. What is stored outlives Restart, which lets one test
 * act as several launches of the same installation. The last test leaves the manager out and fills
 * an EventFile directly.
 */
#include "engine/platform/Preferences.h"
#include "framework/analytics/TrackingManager.h"
#include "services/Services.h"
#include "services/analytics/LocalAnalytics.h"
#include "support/EngineTest.h"
#include "support/EventLog.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Never answers the request for an installation id.
struct SilentAnalytics : AnalyticsService {
    void SetUserId(const std::string&) override {}
    void SetCollectionEnabled(bool) override {}
    void LogLogin() override {}
    // An event that arrives while the id is still owed fails the test by name, which is how the
    // queueing test knows that events wait.
    void LogEvent(const std::string& name, const Json&) override { ADD_FAILURE() << name << " was sent"; }
    void RequestInstallationId(TextAnswer) override {}
};

struct ShopTracking : TrackingManager {
    std::optional<TrackedPack> FindPack(Text id) const override {
        return id == "starter" ? std::optional(TrackedPack{"store.starter", "Consumable", "USD", 4.99, 5})
                               : std::nullopt;
    }
};

class Tracking : public EngineTest {
protected:
    // The steps after the spawn give the manager frames to start in before a test uses it. Take
    // the reference anew after a Restart.
    TrackingManager& Start() {
        Spawn<ShopTracking>();
        Step(3);
        return TrackingManager::I();
    }

    // The newest event of that name is the last entry. With none logged, size() - 1 wraps round
    // and at() throws, so the test fails instead of reading past the end.
    Json Last(std::string_view name) {
        return LoggedEvents(data, name).at(LoggedEvents(data, name).size() - 1)["params"];
    }

    SilentAnalytics silent;
};

TEST_F(Tracking, TheFirstLaunchIsReportedOnceWithBothIdsAndWithoutTheSaveKey) {
    Start();
    Restart();
    TrackingManager& hub = Start();
    ASSERT_THAT(LoggedEvents(data, "FIRST_LAUNCH"), SizeIs(1));
    // The ids come from the second launch's manager, so it must have come back with those that the
    // first one reported.
    EXPECT_EQ(Last("FIRST_LAUNCH"),
              Json::Object({{"appsflyer_id", hub.AppsflyerID}, {"af_firebase_id", hub.FirebaseID}}));
    EXPECT_THAT(Json::Array(LoggedEvents(data)).Dump(), testing::Not(testing::HasSubstr(device.info.identifier)));
}

TEST_F(Tracking, TheNewestFiftyEventsWaitAcrossARestartAndAreSentOnce) {
    Services::Provide({.analytics = &silent});
    TrackingManager& hub = Start();
    // The newest fifty are the limited event and the 49 steps before it, n = 10 to 58. Steps 0 to
    // 9 fall out of the queue.
    for (int n = 0; n < 59; ++n) hub.TrackEvent("STEP", {{"n", n}, {"half", 0.5f}, {"word", "12"}});
    hub.TrackLimitedEvent("limited", {{"n", 1}});
    world->SetSuspended(true);
    // The second run shows that sent events have left the stored queue: were they still in it, 98
    // steps would be logged and not 49.
    for (int run = 0; run < 2; ++run) {
        Restart();
        Start();
        world->Quit();
    }

    const std::vector<Json> steps = LoggedEvents(data, "STEP");
    ASSERT_THAT(steps, SizeIs(49));
    // Types survive the stored queue: 0.5 is still a number and "12" still a string. Attributed
    // events differ, with the tracked 1 coming out as "1".
    EXPECT_THAT(steps.front()["params"].Dump(), testing::StartsWith(R"({"n":10,"half":0.5,"word":"12",)"));
    EXPECT_EQ(steps.back()["params"]["n"], 58);
    EXPECT_EQ(AttributedEvents(data, "limited").at(0)["params"].Dump(), R"({"n":"1"})");
}

TEST_F(Tracking, ADamagedQueueIsDroppedAndLogged) {
    // The first text breaks off and does not parse; the second parses, but has a parameter name
    // with no value for it.
    for (const char* queue : {"{\"events\":[", R"({"events":[{"eName":"BAD","pName":["a"]}]})"}) {
        Restart();
        // Cleared so that the second round cannot pass on the message of the first.
        log.clear();
        Preferences::SetString("afofflineevent", queue);
        EXPECT_TRUE(Start().IsTrackingReady);
        EXPECT_TRUE(Logged("queue is damaged"));
    }
    EXPECT_THAT(LoggedEvents(data, "BAD"), IsEmpty());
}

TEST_F(Tracking, RemoteRulesDeriveLimitedEvents) {
    struct Case {
        const char *method, *values;
        std::vector<int> passing;
    };
    // One value of a list is enough for > and <: 15 passes "> 20;10" because it is above 10. ><
    // passes what lies strictly between two bounds in either order, <> what lies strictly outside
    // them. An unknown operator, three bounds or a word for a number pass nothing, while an empty
    // operator passes every stage.
    const Case cases[] = {{"=", "10;20", {10, 20}},     {">", "20;10", {15, 20, 25}},
                          {"<", "10;20", {5, 10, 15}},  {">=", "20", {20, 25}},
                          {"<=", "10", {5, 10}},        {"><", "20;10", {15}},
                          {"<>", "10;20", {5, 25}},     {"=>", "10", {}},
                          {"><", "1;2;30", {}},         {">", "ten", {}},
                          {"", "", {5, 10, 15, 20, 25}}};
    TrackingManager& hub = Start();
    for (const auto& [method, values, passing] : cases) {
        hub.UpdateCustomRuleData(fmt::format(R"([{{"eventName": "END", "paramName": "stage", "paramValue": "{}",
            "comparisonMethod": "{}", "appsflyerEventName": "derived"}}])",
                                             values, method));
        std::vector<int> passed;
        for (const int stage : {5, 10, 15, 20, 25}) {
            const size_t before = AttributedEvents(data).size();
            hub.TrackEvent("END", "stage", stage);
            hub.TrackEvent("END", "other", stage);
            hub.TrackEvent("START", "stage", stage);
            // Inserts the stage once for each attributed event it caused, so a rule that fires
            // twice, or for "other" or START, shows up as a repeated stage.
            passed.insert(passed.end(), AttributedEvents(data).size() - before, stage);
        }
        EXPECT_EQ(passed, passing) << method << " " << values;
    }
}

TEST_F(Tracking, AClickTakesTheParametersOfTheRewardedViewBeforeIt) {
    TrackingManager& hub = Start();
    hub.TrackAdsRewardSkip();
    EXPECT_EQ(Last("ADS_REWARD_SKIP")["location"], "unknown");
    hub.TrackAdsView(AdsType::InterstitialRewardedVideo, {{"location", "Shop"}});
    // The view before decides the event's name as well as its location: a click reported as plain
    // Interstitial is logged as a rewarded one.
    hub.TrackAdsClick(AdsType::Interstitial);
    EXPECT_EQ(Last("ADS_REWARD_INTERSTITIAL_CLICK")["location"], "Shop");
    hub.TrackAdsView(AdsType::Interstitial, {{"location", "end"}});
    hub.TrackAdsClick(AdsType::Interstitial);
    EXPECT_FALSE(Last("ADS_INTERSTITIAL_CLICK").Find("location"));
    EXPECT_EQ(AttributedEvents(data, "af_ad_click").at(1)["params"]["af_adrev_ad_type"], "Interstitial");
}

TEST_F(Tracking, PurchasesAddUpAndAreAttributedNet) {
    TrackingManager& hub = Start();
    for (const char* pack : {"starter", "unknown", "starter"}) hub.TrackIAPPurchase(pack, "Shop");
    EXPECT_EQ(Last("IAP_BOUGHT")["total_iap"].AsFloat(), 10);
    // The attributed revenue is 69% of the price, 4.99 * 0.69 = 3.4431, for this purchase alone,
    // while total_iap above adds up the pack's 5 twice.
    EXPECT_NEAR(std::stod(AttributedEvents(data, "af_purchase").at(1)["params"]["af_revenue"].AsString()), 3.4431,
                1e-9);
}

TEST_F(Tracking, NothingIsAttributedWithoutAKey) {
    data.Write("settings.json", R"({"attribution_key": ""})");
    Start().TrackLimitedEvent("limited");
    EXPECT_THAT(AttributedEvents(data), IsEmpty());
    // The launch is still logged, but the id is left out altogether.
    EXPECT_FALSE(Last("FIRST_LAUNCH").Find("appsflyer_id"));
}

TEST_F(Tracking, AFullEventFileIsRotated) {
    EventFile file("events.jsonl");
    // Each event takes two fifths of the limit, so a file holds two. Events 0 and 1 fill the first
    // file, 2 and 3 the second, and 4 begins a third; by then the ".1" file holds 2 and 3 in place
    // of 0 and 1.
    for (int n = 0; n < 5; ++n) file.Append(std::to_string(n), std::string(EventFile::MaxBytes * 2 / 5, 'x'));
    EXPECT_EQ(LoggedEvents(data, {}, "events.jsonl.1").at(0)["event"], "2");
    EXPECT_THAT(LoggedEvents(data, {}, "events.jsonl"), SizeIs(1));
    EXPECT_EQ(LoggedEvents(data, {}, "events.jsonl").at(0)["time"], "2030-01-01T12:00:00Z");
}

}  // namespace
