/*
 * Plays through ads, rewarded videos, timed offers, analytics events and reward icons on the
 * game's singletons and checks what is shown, kept or logged. A test starts the game, acts through
 * scripted input given to Do or by direct calls, and reads the result from a singleton, a screen
 * or the logged events. Progress such as ad counters and wins adds up within a test, so its steps
 * cannot be reordered. The suites other than AdRules are plain aliases of GameTest, there to group
 * the results by subject.
 */
#include "app/GameAds.h"

#include "app/GameTracking.h"
#include "app/GlobalInfo.h"
#include "app/RewardedAds.h"
#include "data/modes/DailyTaskManager.h"
#include "data/packs/GameIAP.h"
#include "data/player/GameData.h"
#include "data/remote/GameRemoteConfig.h"
#include "data/tables/ConfigDataManager.h"
#include "engine/base/Files.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/CanvasManager.h"
#include "support/FakeBattle.h"
#include "support/GameTest.h"

namespace {

class AdRules : public GameTest {
protected:
    static bool IsAdUp() { return GameAds::I().IsFullscreenAdShowing(); }
    // Runs the offer's coroutine on GameRemoteConfig, waits up to two seconds for the ad, plays
    // the given script and then closes the ad. The script decides how long the ad is watched: the
    // default of four seconds counts as a view, half a second does not.
    void WatchOfferAd(const char* afterOpening = "wait 4") {
        GameRemoteConfig& remote = GameRemoteConfig::I();
        remote.StartRoutine(remote.ShowAds2Hrs({}, Screen("MainMenu"), "removeads02", {}));
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(Game().WaitUntil(IsAdUp, 2));
        Do(afterOpening);
        Do("tap AdClose; wait 4");
    }
    // Callers read the text straight after this returns, without a frame in between, so the
    // routine has to write it before it first yields.
    static Ref<Text> StartOfferCountdown() {
        const Ref<Text> text = Object::Create("Countdown")->AddComponent<Text>();
        text->StartRoutine(GameRemoteConfig::I().CheckDuration2HrsAdsOffer(text, {}));
        return text;
    }
};

TEST_F(AdRules, AnInterstitialFollowsItsLoadingPopupEvenWhilePaused) {
    Start();
    bool wentOn = false;
    // With the scale at 0 scaled time stands still, so the popup's delay and the ad must not
    // depend on it.
    Time::SetScale(0);
    GameAds::ShowFull([&] { wentOn = true; }, "test");
    // The callback has already run when ShowFull returns; the caller's flow does not wait for the
    // ad.
    EXPECT_TRUE(wentOn);
    Do("wait 1.3");
    EXPECT_TRUE(CanvasManager::IsSpecificUIShown("Popup/LoadingPopup"));
    EXPECT_TRUE(Game().WaitUntil(IsAdUp, 0.4));
    FinishAd();
    EXPECT_FALSE(CanvasManager::IsSpecificUIShown("Popup/LoadingPopup"));

    GameAds::I().PurchaseRemoveAds();
    GameAds::ShowFull({}, "test");
    EXPECT_FALSE(CanvasManager::IsSpecificUIShown("Popup/LoadingPopup"));
}

TEST_F(AdRules, TheVideoTotalUnlocksFightersAndAnnouncesTheLastAfterTheBattle) {
    // The value reads in groups of three, one for fighter 22 and one for fighter 16. A single
    // finished video unlocks both, and the popup then names 22.
    StartWithRemote(R"({"char_price_v2": "22;ADS_02;1;16;ADS_02;0"})");
    {
        // The battle lasts as long as this block. The unlock is recorded inside it, but the reward
        // popup is held back until the battle object is gone.
        const FakeBattle battle;
        ASSERT_TRUE(RewardedAds::Show([](bool) {}, "test", "test"));
        FinishAd();
        EXPECT_THAT(GameData::I().GetUnlockedFighters(), testing::IsSupersetOf({16, 22}));
        EXPECT_EQ(DailyTaskManager::I().GetMissionProgress(DailyMission::RewardedAd), 1);
        EXPECT_FALSE(Screen("Popup/RewardPopup"));
    }
    Do("wait 0.1");
    EXPECT_EQ(ShownReward(), RewardData(RewardType::CHARACTER, 22));
}

TEST_F(AdRules, WithoutAVideoThePlayerIsTold) {
    Do("ads none; wait 4");
    // Show reports the lack of a video through its return value alone; the callback fails the test
    // if it is ever called.
    EXPECT_FALSE(RewardedAds::Show([](bool) { FAIL(); }, "test", "test"));
    EXPECT_EQ(Screen("Popup/MessagePopup")->params.Get<std::string>(0), "No Reward Ads");
}

TEST_F(AdRules, AnIdlePlayerSeesAnInterstitialButNeverInAFight) {
    StartWithRemote(R"({"inactive_ads_time": 10})");
    {
        const FakeBattle battle;
        // Thirty seconds is three times the idle limit, so an ad that ignored the battle would
        // show up here.
        EXPECT_FALSE(Game().WaitUntil(IsAdUp, 30));
    }
    for (int ad = 0; ad < 2; ++ad) {
        EXPECT_FALSE(Game().WaitUntil(IsAdUp, 6));
        // Input restarts the idle count. Without that, the ad would come 4 seconds after this
        // press, when 6 + 4 reaches the limit of 10, and the next wait would catch it. The second
        // round shows that the count also starts afresh after an ad.
        Do("back");
        EXPECT_FALSE(Game().WaitUntil(IsAdUp, 10));
        ASSERT_TRUE(Game().WaitUntil(IsAdUp, 4));
        Do("wait 4; tap AdClose");
        Do("wait 1");
    }
}

TEST_F(AdRules, ThreeVideosEarnTwoHoursOfPerksThatOutlastARestart) {
    Start();
    WatchOfferAd();
    WatchOfferAd("wait 0.5");
    WatchOfferAd();
    // Three ads were opened, but the one closed after half a second does not count, which leaves
    // 2. The next full view is the third: it sets the counter back to 0 and starts the perks.
    EXPECT_EQ(GameRemoteConfig::I().CounterAdsBuyAdsOffser(), 2);
    EXPECT_FALSE(GameIAP::I().IsRemoveAdsOffer());
    WatchOfferAd();
    EXPECT_EQ(GameRemoteConfig::I().CounterAdsBuyAdsOffser(), 0);

    Skip(Hour);
    Start();
    // One of the two hours has passed, so slightly less than an hour is left. The seconds are left
    // out of the comparison because starting the game takes some time.
    EXPECT_THAT(StartOfferCountdown()->GetText(), testing::StartsWith("End experience in\n00:59:"));
    EXPECT_TRUE(GameIAP::I().IsRemoveAdsOffer() && GameIAP::I().IsDoubleGold2Hrs());

    Skip(Hour);
    Start();
    EXPECT_EQ(StartOfferCountdown()->GetText(), "Get all booster for Free\nin 2 Hours");
    EXPECT_FALSE(GameIAP::I().IsRemoveAdsOffer() || GameIAP::I().IsDoubleDiamond2Hrs());
}

TEST_F(AdRules, ThePreBattleChanceStepsWithTheGiftsOfEarlierDays) {
    StartWithRemote(R"({"preads_rate": "10;20;30"})");
    // The rate is read before the day's gift is claimed, so 0, 1, 2, 3 and 4 gifts lie behind the
    // five readings. None and one both give the first step, and past the third step the last one
    // stays. The configured 10 comes out as 10000.
    for (const int chance : {10000, 10000, 20000, 30000, 30000}) {
        EXPECT_EQ(GameRemoteConfig::I().GetPrebattleAdsRate(), chance);
        DailyTaskManager::I().ClaimDailyReward(1);
        Skip(Day);
        DailyTaskManager::I().CheckReset();
    }
}

TEST_F(AdRules, EveryThirdWinBringsTheOfferThatSuitsTheConnection) {
    Start();
    // Clears the popups first, so that a pack found afterwards comes from these two calls. Returns
    // the pack's identifier, or an empty string when no offer came up.
    const auto offerAfterWin = [] {
        CanvasManager::PopAllLayer(eUILayer::Popup);
        GlobalInfo::ShowAdsPackEndGame(*Screen("MainMenu"));
        GlobalInfo::ShowAdsPackRemoveAds(*Screen("MainMenu"));
        const Ref<StandInScreen> popup = Screen("Popup/IAPPackPopup");
        return popup ? popup->params.Get<std::string>(0) : "";
    };
    for (const char* offer : {"", "", "removeads02"}) {
        GameData::I().WinBattle();
        EXPECT_EQ(offerAfterWin(), offer);
    }
    EXPECT_FALSE(GameData::I().IsActivePackAds());
    Do("network off");
    // No win is added in between: the count is still at three, and only the connection changes
    // which pack is offered.
    EXPECT_EQ(offerAfterWin(), "endgamepack");
    EXPECT_TRUE(GameData::I().IsActivePackAds());
}

using GameEvents = GameTest;

TEST_F(GameEvents, TheEndOfABattleReportsItsFigures) {
    Start();
    FakeBattle battle;
    battle.mFightTime = 41.6f;
    battle.CanReborn = false;
    // The array counts from 0 and the event's keys from 1, so index 3 is reported as
    // Battle_Combo4.
    battle.Battle_Combo[3] = 7;
    Session::I().MissionStar = 2;
    GameTracking::TrackWinMode();
    GameData::I().SetCurrentGameMode(GameMode::VERSUS);
    GameTracking::TrackLoseMode();

    const std::vector<Json> ends = Events("END_PLAY");
    ASSERT_EQ(ends.size(), 2u);
    // Only the beginning is compared, so the order of these keys matters while later ones may
    // change. The time 41.6 is rounded to 42, and CanReborn being false is reported as a revive
    // that was used.
    EXPECT_THAT(ends[0].Dump(),
                testing::StartsWith(R"({"EndPlay_mode":"STORY","EndPlay_time":42,"EndPlay_difficultly":"EASY",)"
                                    R"("EndPlay_stage":0,"EndPlay_revive":"Yes","EndPlay_character0":19,)"
                                    R"("EndPlay_result":"win","EndPlay_stars":2)"));
    // A loss outside the story has no stage, hence -1, and earns no stars although MissionStar was
    // set to 2.
    EXPECT_EQ(ends[1]["EndPlay_stage"], -1);
    EXPECT_EQ(ends[1]["EndPlay_stars"], 0);
    EXPECT_EQ(Events("BATTLE_ACTIONS").at(0)["Battle_Combo4"], 7);
}

TEST_F(GameEvents, TheHubsEventsAreAdjustedAndItsRulesSaved) {
    const std::string rules = R"([{"eventName":"TRIAL","appsflyerEventName":"af_trial"}])";
    Start();
    GameTracking::I().TrackAdsRevenue(AdsType::Interstitial, 0.002, "", "USD");
    GameTracking::I().TrackMenuActiveTime("BattleMenu", 1);
    GameTracking::I().UpdateCustomRuleData(rules);
    // 0.002 in USD becomes 28.99, a factor of 14495.
    EXPECT_NEAR(Events("ADS_INTERSTITIAL_ADVALUE_IDR").at(0)["value"].AsDouble(), 28.99, 1e-9);
    EXPECT_EQ(Events("MENU").back()["name"], "in_game_menu");

    Start();
    // The rules are not passed in again after the restart, so the renamed event can only come from
    // the saved ones.
    GameTracking::TrackTrialChar(3);
    Quit();
    EXPECT_THAT(Files::Read(data.Path() / "attribution.jsonl").value(), testing::HasSubstr("af_trial"));
}

TEST_F(GameEvents, AnUnlockReportsItsPriceOnlyWhenItWasPaid) {
    Start();
    GameTracking::TrackUnlockFighter(2, FighterUnlockReason::ZENIE, "ShopMenu");
    GameTracking::TrackUnlockFighter(2, FighterUnlockReason::REWARD, "CasinoMenu");
    const std::vector<Json> unlocks = Events("UNLOCK_CHARACTER");
    EXPECT_EQ(unlocks.at(0)["Unlock_detail"], ConfigDataManager::Fighter(2).unlock_price);
    EXPECT_EQ(unlocks.at(1)["Unlock_way"], "REWARD");
    // The key is missing altogether for a reward, rather than present with a price of 0.
    EXPECT_FALSE(unlocks[1].Find("Unlock_detail"));
}

using RewardIcons = GameTest;

TEST_F(RewardIcons, TheTierIsTheFirstThatHoldsTheAmountOrElseTheLast) {
    Start();
    Image& icon = *Object::Create("Icon")->AddComponent<Image>();
    // The limits are inclusive: 500 still belongs to the second tier and 501 to the third. 5000
    // exceeds all of them and falls back to the last. The sprites are empty, so the size alone
    // tells the tiers apart.
    for (const auto& [amount, size] : {std::pair{0, 10}, {500, 20}, {501, 30}, {5000, 30}}) {
        GlobalInfo::GetIconRewardCurrency(icon, amount, {100, 500, 1000}, std::vector<Sprite>(3),
                                          {Vec2(10), Vec2(20), Vec2(30)});
        EXPECT_EQ(icon.Rect().Size(), Vec2(size)) << amount;
    }
    // Empty lists have no last tier to fall back on; the icon then gets a size of 1 by 1.
    GlobalInfo::GetIconRewardCurrency(icon, 1, {}, {}, {});
    EXPECT_EQ(icon.Rect().Size(), Vec2(1));
}

}  // namespace
