/*
 * Checks how AdsManager loads, shows, rewards and remembers ads, with a scripted ad service in
 * place of a real one. Start writes a configuration, provides the service and lets the manager
 * run; the test then picks how loads end and plays the part of the service during a show by
 * calling the listener. Results are read from the order and times of the loads, the values passed
 * to callbacks, and the logged events. Since the outcome of loads is read when each load begins,
 * it has to be set before the load it is meant for.
 */
#include "framework/ads/AdsManager.h"
#include "framework/analytics/TrackingManager.h"
#include "services/Answers.h"
#include "services/Services.h"
#include "services/ads/AdService.h"
#include "support/EngineTest.h"
#include "support/EventLog.h"

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

namespace {

// Answers loads as it is told to, and leaves everything about a show to the test.
struct ScriptedAds : AdService {
    enum class Loads { Succeed, Fail, Hang };

    void Initialize(const std::string&, Ref<AdListener> given) override {
        listener = given;
        // Answered through Answers::Post, not from inside the call, so Initialize returns before
        // the manager hears of it.
        Answers::Post([this] { listener->OnInitialized(); });
    }
    void SetMuted(bool) override {}
    void SetUserId(const std::string& id) override { userId = id; }
    void CreateBanner(const std::string& id, BannerPlace) override { Load(AdFormat::Banner, id); }
    void ShowBanner(const std::string&) override {}
    void HideBanner(const std::string&) override {}
    // Notes the id and the time whatever happens next. Under Hang nothing else follows: the unit
    // is not ready and the listener hears nothing, which is what a time-out needs.
    void Load(AdFormat format, const std::string& id) override {
        loaded.push_back(id);
        loadTimes.push_back(Time::Now());
        if (loads == Loads::Fail) Answers::Post([=, this] { listener->OnLoadFailed(format, id, "NoFill"); });
        if (loads != Loads::Succeed) return;
        ready.push_back(id);
        Answers::Post([=, this] { listener->OnLoaded(format, id); });
    }
    bool IsReady(AdFormat, const std::string& id) const override { return std::ranges::count(ready, id) > 0; }
    // Uses the unit up, so it has to be loaded again before it can be shown again. The listener is
    // told nothing here; the test reports the display, the reward and the end.
    void Show(AdFormat, const std::string& id) override {
        std::erase(ready, id);
        shown.push_back(id);
    }

    Loads loads = Loads::Succeed;
    Ref<AdListener> listener;
    std::string userId;
    std::vector<std::string> loaded, ready, shown;
    std::vector<float> loadTimes;
};

class Ads : public EngineTest {
protected:
    // The units are the inside of the "Android" object, without its braces. The configuration and
    // the service must be in place before the manager is first asked for, and the save is loaded
    // only after its data is registered. The wait leaves time for initialization and the first
    // loads.
    AdsManager& Start(std::string_view units) {
        assets.Write("DataTable/FrameworkGlobalConfig.json",
                     fmt::format(R"({{"_AdsConfig": {{"Android": {{{}}}}}}})", units));
        Services::Provide({.ads = &service});
        AdsManager::I().RegisterSaveData();
        SaveGameManager::I().Load();
        Wait(4);
        return AdsManager::I();
    }

    AdCallback Record() {
        return [this](bool result) { results.push_back(result); };
    }

    // Shows and closes an ad without reporting a reward. A rewarded video watched this way earns
    // one only if the test calls OnRewardReceived as well.
    void Watch(AdFormat format) {
        service.listener->OnDisplayed(format);
        service.listener->OnHidden(format);
    }

    ScriptedAds service;
    std::vector<bool> results;
};

TEST_F(Ads, PreferredUnitsLoadFirstAndAPlacementsUnitShowsOnlyByName) {
    // The repeated "a" is loaded once, and "b" comes after the first unit of each kind. "casino"
    // is paired with "p", while "odd" has no partner and leads to no load.
    AdsManager& ads = Start(R"("LoadMultipleAds": false, "RewardedVideoId": "a;b;a", "InterstitialId": "i",
                               "RewardAdPlacementConfig": "casino;p;odd")");
    EXPECT_THAT(service.loaded, ElementsAre("a", "i", "p", "b"));
    EXPECT_EQ(service.userId, TrackingManager::I().FirebaseID);

    // With loads hanging, a shown unit is not replaced and the stock runs down: "a" for the
    // unmapped placement, then "b", then nothing although "p" is still ready, and at last "p" when
    // "casino" is named. The bars mark the rounds.
    service.loads = ScriptedAds::Loads::Hang;
    for (const char* placement : {"unmapped", "", "", "casino"}) {
        if (ads.ShowRewardVideo(Record(), "Shop", "claim", placement)) Watch(AdFormat::Rewarded);
        service.shown.push_back("|");
        Wait(2);
    }
    EXPECT_THAT(service.shown, ElementsAre("a", "|", "b", "|", "|", "p", "|"));
}

TEST_F(Ads, ALoneUnitIsRetriedWithGrowingWaitsThatASuccessResets) {
    service.loads = ScriptedAds::Loads::Fail;
    AdsManager& ads = Start(R"("InterstitialId": "i")");
    // The failures come 3, 5, 7 and 9 seconds apart, so loads start at about 0, 3, 8, 15 and 24
    // seconds. Start and this wait end at 29, before the load at 33, which is the first to
    // succeed.
    Wait(25);
    service.loads = ScriptedAds::Loads::Succeed;
    Wait(10);
    service.loads = ScriptedAds::Loads::Fail;
    ASSERT_TRUE(ads.ShowInterstitial({}, "end"));
    Watch(AdFormat::Interstitial);
    Wait(4);

    ASSERT_EQ(service.loadTimes.size(), 8u);
    // Load 6 is left out, because it follows the show and not a waiting time. It fails, and load 7
    // comes after 3 seconds again, not 9, as the success of load 5 has reset the waits.
    for (const auto& [load, wait] : {std::pair{1, 3}, {2, 5}, {3, 7}, {4, 9}, {5, 9}, {7, 3}})
        EXPECT_THAT(service.loadTimes[load] - service.loadTimes[load - 1], FloatNear(wait, 0.15f));
    EXPECT_EQ(LoggedEvents(data, "ADS_INTERSTITIAL_LOADFAIL").at(0)["params"]["error"], "NoFill");
}

TEST_F(Ads, ALoadTimesOutAfterThirtySecondsOrALongerRemoteTime) {
    struct Case {
        int remote;
        bool saved;
        float timeout;
    };
    // Only 40 is accepted: 10 is shorter than the standard 30 seconds, while 301 and 100000 are
    // too long. The last case brings the value in through saved data, which is held to the same
    // limits.
    for (const auto& [remote, saved, timeout] :
         {Case{10, false, 30}, {40, false, 40}, {301, false, 30}, {100000, false, 30}, {100000, true, 30}}) {
        Restart();
        // Emptied for each case, so that the first two load times belong to this run.
        service = {};
        service.loads = ScriptedAds::Loads::Hang;
        AdsManager& ads = Start(R"("RewardedVideoId": "a")");
        if (saved)
            ads.SetData(Json::Object({{"AdsDownloadTimeout", remote}}).Dump());
        else
            ads.SetAdsDownloadTimeout(remote);
        // The first load began during Start, before the limit was set, and still obeys it. With 40
        // seconds the second load comes at 43, within the 4 seconds of Start and these 45.
        Wait(45);
        EXPECT_THAT(service.loadTimes.at(1) - service.loadTimes[0], FloatNear(timeout + 3, 0.15f));
    }
    EXPECT_EQ(LoggedEvents(data, "ADS_REWARD_LOADFAIL").at(0)["params"]["error"], "timeout");
}

TEST_F(Ads, ARewardCountsUpToASecondAfterTheVideoAndAfterTheCallersCallback) {
    AdsManager& ads = Start(R"("RewardedVideoId": "a")");
    // A reward half a second after the video closes still counts; one after 1.2 seconds is too
    // late, and the callback gets false.
    for (const float lateness : {0.5f, 1.2f}) {
        const int viewed = ads.GetRewardAdsViewNumber();
        ASSERT_TRUE(ads.ShowRewardVideo(
            [&](bool result) {
                results.push_back(result);
                // The callback runs before the count goes up, so it still reads the old number.
                EXPECT_EQ(ads.GetRewardAdsViewNumber(), viewed);
            },
            "Shop"));
        // A second request during a show is refused, and its callback is not called: the results
        // hold just one value for each round.
        EXPECT_FALSE(ads.ShowRewardVideo(Record(), "Shop"));
        Watch(AdFormat::Rewarded);
        Wait(lateness);
        service.listener->OnRewardReceived();
        Wait(3);
    }
    EXPECT_THAT(results, ElementsAre(true, false));
    EXPECT_EQ(ads.GetRewardAdsViewNumber(), 1);
}

TEST_F(Ads, AShowThatNeverAppearsFailsOnceAfterSevenSeconds) {
    AdsManager& ads = Start(R"("InterstitialId": "i")");
    ASSERT_TRUE(ads.ShowInterstitial(Record(), "end"));
    Wait(6.9f);
    EXPECT_THAT(results, IsEmpty());
    // Goes past seven seconds in total, and long enough after it to catch a second callback.
    Wait(3);
    EXPECT_THAT(results, ElementsAre(false));

    // The time-out of a show that has already failed must not end a later one.
    ASSERT_TRUE(ads.ShowInterstitial(Record(), "end"));
    service.listener->OnDisplayFailed(AdFormat::Interstitial);
    // This show began 3 seconds before the next one, so its limit of 7 seconds would run out 4
    // seconds into that one. The wait of 6 covers that moment but stays short of the later show's
    // own limit.
    Wait(3);
    ASSERT_TRUE(ads.ShowInterstitial(Record(), "end"));
    Wait(6);
    EXPECT_THAT(results, ElementsAre(false, false));
}

TEST_F(Ads, AnInterstitialStandsInForAVideoOnlyWhenAllowed) {
    AdsManager& ads = Start(R"("InterstitialId": "i")");
    EXPECT_FALSE(ads.IsRewardAvailable());
    ads.SetUseInterstitialForReward(true);
    // With the third argument true, the interstitial does not count as a video even though it is
    // allowed to stand in.
    EXPECT_FALSE(ads.IsRewardAvailable("Shop", "", true));
    EXPECT_TRUE(ads.IsRewardAvailable("Shop"));
    ASSERT_TRUE(ads.ShowRewardVideo(Record(), "Shop", "claim"));
    Watch(AdFormat::Interstitial);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(ads.GetRewardAdsViewNumber(), 1);
    EXPECT_EQ(LoggedEvents(data, "ADS_REWARD_INTERSTITIAL_IMPRESSION").at(0)["params"]["type"], "claim");
}

TEST_F(Ads, OfflineOnlyAnInterstitialCallsBack) {
    AdsManager& ads = Start(R"("InterstitialId": "i", "RewardedVideoId": "a")");
    device.network = Reachability::NotReachable;
    EXPECT_FALSE(ads.ShowRewardVideo(Record(), "Shop"));
    // Both calls return false, but only the interstitial passes false to its callback as well. A
    // caller that waits for the callback of a video must look at the returned value first.
    EXPECT_THAT(results, IsEmpty());
    EXPECT_FALSE(ads.ShowInterstitial(Record(), "end"));
    EXPECT_THAT(results, ElementsAre(false));
}

TEST_F(Ads, RemovingAdsLeavesOnlyTheVideosAndLasts) {
    const char* units = R"("BannerlId": "b", "InterstitialId": "i", "RewardedVideoId": "a")";
    AdsManager& ads = Start(units);
    // Pins the saved form, names and order included, as it is before anything has been bought or
    // viewed.
    EXPECT_EQ(ads.GetData().Dump(),
              R"({"RemoveAds":false,"RewardAdsViewed":0,"UseInterstitialForReward":false,)"
              R"("TotalOfferwallCreditRewarded":{"_keys":["Credits"],"_values":[0]},"AdsDownloadTimeout":-1})");
    AdsManager::EventOnBannerAdsChanged.Subscribe(this, [](bool shown) { EXPECT_FALSE(shown); });
    ads.PurchaseRemoveAds();
    ads.ShowBanner();
    EXPECT_FALSE(ads.ShowInterstitial({}, "end"));
    // Saved before the restart, because the second Start takes the purchase from the save.
    ASSERT_TRUE(SaveGameManager::I().Save());

    Restart();
    service = {};
    EXPECT_TRUE(Start(units).IsRewardAvailable());
    // After the purchase, neither the banner nor the interstitial is even loaded.
    EXPECT_THAT(service.loaded, ElementsAre("a"));
}

TEST_F(Ads, WithoutAConfigurationEverythingIsRefused) {
    AdsManager& ads = AdsManager::I();
    // Goes round Start and empties the configuration directly, so no service is provided either.
    ads._Config = "";
    ads.Init();
    ads.ShowBanner();
    EXPECT_TRUE(Logged("AdsManager does not have correct Ads Config"));
    // Each call returns false, so the chain reaches the last one. The single false among the
    // results is the interstitial's.
    EXPECT_FALSE(ads.IsRewardAvailable("Shop") || ads.ShowRewardVideo(Record(), "Shop") ||
                 ads.ShowInterstitial(Record(), "end"));
    EXPECT_THAT(results, ElementsAre(false));
}

TEST_F(Ads, OfferWallCreditsStayUntilTheyAreConsumedOnce) {
    AdsManager& ads = Start(R"("OfferWallId": "w")");
    EXPECT_FALSE(ads.IsOfferWallAvailable() || ads.ShowOfferWall("Shop"));
    // The credits are put in as saved data, because the callback below only logs that a game has
    // to supply its own.
    ads.SetData(R"({"TotalOfferwallCreditRewarded": {"_keys": ["Credits"], "_values": [7]}})");
    const TrackingParams credits;
    ads.onOfferwallRewardCallback(&credits);
    EXPECT_TRUE(Logged("Need to override and implement for each game!!!"));

    ads.onConsumeAllOfferwallReward();
    // The first call claims the 7 credits and clears them, so the second finds nothing and logs no
    // event.
    ads.onConsumeAllOfferwallReward();
    const std::vector<Json> claims = LoggedEvents(data, "ADS_OFFERWALL_CLAIM");
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0]["params"]["value"], 7);
}

}  // namespace
