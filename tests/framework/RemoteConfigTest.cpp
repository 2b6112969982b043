/*
 * Checks when remote values are fetched, when they are applied and what a failed fetch leaves
 * behind. Values come from a local file, from a stubbed or real HTTP request, or from a scripted
 * service that posts its answers instead of giving them inside the call. Tests therefore step or
 * wait before they look, and count the applied updates to tell an early, missing or doubled one.
 */
#include "framework/ads/AdsManager.h"
#include "framework/promo/CPromoManager.h"
#include "framework/remote/FirebaseInstance.h"
#include "framework/remote/FirebaseRemoteConfig.h"
#include "services/Answers.h"
#include "services/Services.h"
#include "services/remote/JsonRemoteConfig.h"
#include "support/EngineTest.h"
#include "support/EventLog.h"
#include "support/LoopbackServer.h"
#include "support/ScenarioTest.h"

namespace {

struct ListeningPromo : CPromoManager {
    bool OnReceivePromoData(const std::string& json) override {
        list = json;
        return true;
    }

    std::string list;
};

class CountingConfig : public FirebaseRemoteConfig {
public:
    bool IsLoading() const { return mIsLoading; }

    int updates = 0;

private:
    void SetupDefaultConfig(Json& defaults) override {
        // No file or server in these tests holds this key, so finding it would mean that GetValue
        // reads the defaults.
        defaults.Set("only_default", 1);
        FirebaseRemoteConfig::SetupDefaultConfig(defaults);
    }
    void UpdateGameParams() override {
        FirebaseRemoteConfig::UpdateGameParams();
        // Counted after the base has applied the values, so an update that throws is not counted.
        ++updates;
    }
};

struct ScriptedService : RemoteConfigService {
    void CheckDependencies(std::function<void(DependencyStatus)> answer) override {
        // The member is read when the posted answer runs, not when the question is asked.
        Answers::Post([this, answer] { answer(dependencies); });
    }
    void SetDefaults(const Json&, Action done) override { Answers::Post(done); }
    void Fetch(std::function<void(const FetchResult&)> answer) override {
        // Counted at the call itself, so a test sees a new fetch without taking a step.
        ++fetches;
        Answers::Post([this, answer] { answer(result); });
    }
    void Activate(Action done) override { Answers::Post(done); }
    ConfigValue GetValue(std::string_view) const override { return {}; }

    DependencyStatus dependencies = DependencyStatus::Available;
    FetchResult result;
    int fetches = 0;
};

class RemoteConfig : public EngineTest {
protected:
    ScriptedService service;
};

TEST_F(RemoteConfig, WithNothingSetUpTheUpdateComesAtOnce) {
    SaveGameManager::I().Load();
    const Ref<CountingConfig> config = Spawn<CountingConfig>();
    Step(2);
    EXPECT_EQ(config->updates, 1);
    EXPECT_FALSE(config->GetValue("only_default"));
    EXPECT_TRUE(http.requests.empty());
}

TEST_F(RemoteConfig, AnEarlyAnswerIsAppliedAfterTheSaveHasLoadedAndABadValueIsSkipped) {
    data.Write("remote_config.json",
               R"({"ads_interstitial_for_reward": "perhaps", "ads_download_timeout": 45, "across_promo": [{"a": 1}]})");
    const Ref<ListeningPromo> promo = Spawn<ListeningPromo>();
    AdsManager::I().RegisterSaveData();
    const Ref<CountingConfig> config = Spawn<CountingConfig>();
    Wait(1);
    // The local file could have answered by now, but the values must wait for the save to load.
    EXPECT_EQ(config->updates, 0);

    SaveGameManager::I().Load();
    Step();
    Step();
    EXPECT_EQ(config->updates, 1);
    EXPECT_EQ(AdsManager::I().GetAdsDownloadTimeout(), 45);
    // The list arrives as compact text, without the space that the file has after the colon.
    EXPECT_EQ(promo->list, R"([{"a":1}])");
    EXPECT_TRUE(Logged("Skipped the remote value ads_interstitial_for_reward"));
}

TEST_F(RemoteConfig, AFetchThatTimesOutIsAFailure) {
    data.Write("settings.json", R"({"remote_config_url": "https://config.test/"})");
    const Ref<CountingConfig> config = Spawn<CountingConfig>();
    Wait(1);
    EXPECT_TRUE(config->IsLoading());
    *http.requests.at(0).second = {.done = true, .error = "timed out"};
    Wait(1);
    EXPECT_FALSE(config->IsLoading());
    EXPECT_EQ(LoggedEvents(data, "REMOTE_CONFIG_FAIL").at(0)["params"]["reason"], "Error");
}

TEST_F(RemoteConfig, TheOutcomeOfAFetchDecidesWhenAResumeFetchesAgain) {
    using enum FetchResult::Status;
    using enum FetchResult::Reason;
    // The clock moves before the resume, which then sees the new time at once.
    const auto resumeAfter = [this](double seconds) {
        clock.Advance(seconds);
        world->SetSuspended(true);
        world->SetSuspended(false);
    };
    struct Case {
        FetchResult result;
        // Seconds that must pass after the first fetch before a resume fetches again.
        int cooldown;
        int64_t throttle = 0;
    };
    // However far off a throttle ends, the wait is no longer than a pending fetch's.
    const Case cases[] = {{{Success}, 43200},
                          {{Failure, Error}, 300},
                          {{Failure, Throttled}, 1000, 1000},
                          {{Failure, Throttled}, 43500, 10 * 365 * 86400LL},
                          {{Pending}, 43500}};
    for (const auto& [result, cooldown, throttle] : cases) {
        Restart();
        // Sets the count back to zero, so the 1 and 2 expected below belong to this case alone.
        service = {};
        service.result = result;
        service.result.throttledUntil = clock.now + std::chrono::seconds(throttle);
        Services::Provide({.remoteConfig = &service});
        Spawn<CountingConfig>();
        Step(3);
        // Tests both sides of the limit: for a plain error, a resume after 299 seconds must not
        // fetch, and one a second later, at 300, must.
        resumeAfter(cooldown - 1);
        EXPECT_EQ(service.fetches, 1) << cooldown;
        resumeAfter(1);
        EXPECT_EQ(service.fetches, 2) << cooldown;
    }
}

TEST_F(RemoteConfig, ThoseWhoWaitForTheServicesOutlastAFailedStartAndRunOnce) {
    service.dependencies = DependencyStatus::Unavailable;
    Services::Provide({.remoteConfig = &service});
    int calls = 0;
    // This caller meets a failed start. Its callback has to be kept for the next successful one.
    FirebaseInstance::ChecAndTryInit(this, [&calls] { calls += 1; });
    Step();
    EXPECT_EQ(calls, 0);

    service.dependencies = DependencyStatus::Available;
    FirebaseInstance::ChecAndTryInit(this, [&calls] { calls += 10; });
    FirebaseInstance::ChecAndTryInit(this, [&calls] { calls += 100; });
    Step(2);
    // Each callback adds its own power of ten, so 111 means that each ran once. A lost first one
    // would give 110, a doubled second one 121.
    EXPECT_EQ(calls, 111);
}

class RemoteConfigOverHttp : public ScenarioTest {
protected:
    // The address is written before the restart so that the new run reads it. The returned
    // component belongs to that run, so the reference must not be used after the next call.
    CountingConfig& FetchFrom(const std::string& url) {
        data.Write("settings.json", Json::Object({{"remote_config_url", url}}).Dump());
        options.scene = "Scenes/Empty";
        Restart();
        Game();
        SaveGameManager::I().Load();
        CountingConfig& config = *Object::Create("Config")->AddComponent<CountingConfig>();
        // Gives the fetch time to begin; otherwise the check for the end of loading could pass too
        // early.
        Do("wait 0.1");
        EXPECT_TRUE(Game().WaitUntil([&config] { return !config.IsLoading(); }, 600));
        Do("wait 0.1");
        return config;
    }

    LoopbackServer server;
};

TEST_F(RemoteConfigOverHttp, TheServersValuesWinOverTheLocalFile) {
    data.Write("remote_config.json", R"({"count": 1, "local": 1})");
    // The count is 1 in the local file and 12 on the server, so the value read shows which one
    // won.
    const CountingConfig& config = FetchFrom(server.Serve("/c", {R"({"count": 12, "on": true, "rate": "0.5"})"}));
    EXPECT_EQ(config.updates, 1);
    EXPECT_EQ(config.GetValue("count")->GetLongValue(), 12);
    EXPECT_TRUE(config.GetValue("on")->GetBooleanValue());
    EXPECT_EQ(config.GetValue("rate")->GetDoubleValue(), 0.5);
    // Text that holds a fraction converts to a double but not to a whole number, and this throws
    // instead of rounding.
    EXPECT_THROW(config.GetValue("rate")->GetLongValue(), RemoteValueError);
    // The two sources are not merged: a key that only the local file has is gone.
    EXPECT_FALSE(config.GetValue("local"));
}

TEST_F(RemoteConfigOverHttp, ABadAnswerIsAFailedFetch) {
    const std::string good = R"({"count": 1})";
    data.Write("local.json", good);
    // Several of these carry the good values, so only the status, the size, the broken connection
    // or the kind of address can be the reason to refuse. The large one is padded with spaces and
    // stays valid JSON.
    const std::string urls[] = {
        server.Serve("/html", {"<html>"}),
        server.Serve("/list", {"[1]"}),
        server.Serve("/error", {good, 500}),
        server.Serve("/large", {good + std::string(JsonRemoteConfig::MaxBytes, ' ')}),
        server.Serve("/cut", {.body = good, .ending = LoopbackServer::Answer::Ending::CutOff}),
        "file://" + (data.Path() / "local.json").string(),
    };
    for (size_t failures = 0; const std::string& url : urls) {
        const CountingConfig& config = FetchFrom(url);
        EXPECT_EQ(config.updates, 0) << url;
        EXPECT_FALSE(config.GetValue("count")) << url;
        // The event log lives on across restarts, so the expected number grows by one with each
        // address.
        EXPECT_EQ(LoggedEvents(data, "REMOTE_CONFIG_FAIL").size(), ++failures) << url;
    }
}

}  // namespace
