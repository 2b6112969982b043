/*
 * Plays the built-in ads through the ads manager and checks what the rest of the game notices:
 * stopped time, blocked taps, pause notices, rewards and logged events. Scenarios first wait for
 * an ad to load, then show it and close it by tapping or going back. Outcomes arrive later through
 * callbacks that append to one shared list, so its order and length tell how each show ended.
 */
#include "engine/assets/NamedPictures.h"
#include "engine/assets/Resources.h"
#include "framework/ads/AdsManager.h"
#include "support/EventLog.h"
#include "support/ScenarioTest.h"

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Gt;
using testing::IsEmpty;
using testing::Lt;

namespace {

struct PauseWatcher : Component {
    void OnApplicationPause(bool paused) override { notices.push_back(paused); }
    std::vector<bool> notices;
};

class HouseAdsPlay : public ScenarioTest, public Tracked {
protected:
    // The game has to be running before the manager is fetched, and the manager registers its save
    // data before the load so that the load can fill it.
    HouseAdsPlay() {
        options.scene = "Scenes/Empty";
        Game();
        ads = AdsManager::Instance();
        ads->RegisterSaveData();
        SaveGameManager::I().Load();
    }

    // The return value tells whether a show began, while the outcome is appended to the results
    // when the show ends. A show can therefore return true and still end in false.
    bool ShowVideo() {
        return ads->ShowRewardVideo([this](bool result) { results.push_back(result); }, "Shop", "claim");
    }
    bool Shows(std::string_view name) { return bool(World::I().Root().FindDeep(name)); }

    Ref<AdsManager> ads;
    std::vector<bool> results;
};

TEST_F(HouseAdsPlay, AVideoSuspendsTheGameAndPaysWhenWatchedToTheEnd) {
    const Ref<PauseWatcher> watcher = Object::Create("Watcher")->AddComponent<PauseWatcher>();
    Resources::ParseTemplate(R"({"Canvas": {}, "children": [{"name": "Under", "extends": "UI/Kit/Button"}]})")
        .Instantiate();
    EXPECT_FALSE(ShowVideo());
    Do("wait 1.5");
    ASSERT_TRUE(ShowVideo());
    Do("wait 0.1");
    const float gameTime = Time::Now();
    Do("wait 3");
    // Game time stands still for the whole 3 s, although the ad's own clock runs on and lets the
    // reward be earned.
    EXPECT_EQ(Time::Now(), gameTime);
    EXPECT_EQ(Try("tap Under")["ok"], false);
    EXPECT_THAT(results, IsEmpty());

    Do("tap AdClose; wait 0.1; tap Under");
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(watcher->notices, ElementsAre(true, false));
    EXPECT_EQ(ads->GetRewardAdsViewNumber(), 1);
    EXPECT_FALSE(Shows("AdClose"));
}

TEST_F(HouseAdsPlay, ALoadedCardKeepsItsPicturesAtHandUntilItShows) {
    // Where each picture of the card stands among those named, counted from the most recent.
    const auto placesOfTheCard = [] {
        const Json ad = Resources::ReadJson("Ads/HouseAds").Items().at(0);
        const std::vector<Sprite>& named = NamedPictures::All();
        std::vector<long> places;
        for (const std::string path :
             {"Art/Ads/" + ad["product"].AsString(), "Art/Arenas/" + ad["scenery"].AsString() + "/Mid"}) {
            // Counts from the end of the list: the newest picture gives 1, the one before it 2,
            // and a missing one -1. The check for more than 0 thus also proves that the picture is
            // there.
            const auto found = std::ranges::find(named, path, [](const Sprite& picture) { return picture->path; });
            places.push_back(found == named.end() ? -1 : named.end() - found);
        }
        return places;
    };
    Do("wait 1.5");
    const std::vector<long> loaded = placesOfTheCard();
    EXPECT_THAT(loaded, Each(AllOf(Gt(0), Lt(20))));
    Resources::LoadTemplate("Scenes/Battle");
    EXPECT_EQ(placesOfTheCard(), loaded);
    EXPECT_FALSE(Shows("AdClose"));
}

TEST_F(HouseAdsPlay, ClosingEarlyEarnsNothingAndTimeAwayDoesNotCount) {
    Do("wait 1.5");
    ASSERT_TRUE(ShowVideo());
    // Only 2 s are watched, 1 s on each side of the 10 s away. Had the absence counted, the total
    // of 12 s would have earned the reward.
    Do("wait 1; suspend; wait 10; resume; wait 1; back; wait 1.2");
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_EQ(LoggedEvents(data, "ADS_REWARD_SKIP").at(0)["params"]["type"], "claim");
}

TEST_F(HouseAdsPlay, EveryAdCanBeWatchedOneAfterAnother) {
    const size_t count = Resources::ReadJson("Ads/HouseAds").Items().size();
    Do("wait 3");
    // Taken after the first ads have had time to load, so that their objects belong to the
    // baseline and a later difference means that a show left something behind.
    const int objects = World::I().CountObjects();
    for (size_t i = 0; i < count; ++i) {
        ASSERT_TRUE(ShowVideo());
        Do("wait 3.2; tap AdClose; wait 1.2");
        ASSERT_TRUE(ads->ShowInterstitial([this](bool result) { results.push_back(result); }, "end"));
        Do("wait 0.5; tap AdClose; wait 0.1");
        ads->ShowBanner();
        Do("wait 0.1");
        ads->HideBanner();
    }
    Do("wait 0.1");
    EXPECT_EQ(results, std::vector<bool>(2 * count, true));
    EXPECT_EQ(World::I().CountObjects(), objects);
}

TEST_F(HouseAdsPlay, WithoutFillAShowFailsAndAdsReturnWithIt) {
    Do("wait 1.5");
    Do("ads none");
    // The ad loaded before the supply stopped, so the show still begins, but it ends without a
    // reward.
    ASSERT_TRUE(ShowVideo());
    Do("wait 6");
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_FALSE(ads->IsRewardAvailable());

    Do("ads fill; wait 11");
    EXPECT_TRUE(ads->IsRewardAvailable());
}

TEST_F(HouseAdsPlay, AWantedBannerAppearsWhenItHasLoaded) {
    // The results list holds the banner's visibility here, so true then false means that it
    // appeared once and was hidden once.
    AdsManager::EventOnBannerAdsChanged.Subscribe(this, [this](bool shown) { results.push_back(shown); });
    ads->ShowBanner();
    Do("wait 1");
    EXPECT_THAT(results, IsEmpty());
    Do("wait 2; tap AdBanner; wait 0.1");
    EXPECT_EQ(LoggedEvents(data, "ADS_BANNER_CLICK").size(), 1u);
    ads->HideBanner();
    Do("wait 0.1");
    EXPECT_THAT(results, ElementsAre(true, false));
    EXPECT_FALSE(Shows("AdBanner"));
}

}  // namespace
