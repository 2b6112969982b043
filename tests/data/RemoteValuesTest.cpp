/*
 * Feeds server values into the game and checks which are applied, refused, or kept for the next
 * run. StartWithRemote() starts a game with the given JSON as the server's answer, and Start()
 * starts one without it, so values seen after a later start come from the save or the defaults.
 * Texts are mostly fields split by semicolons, and a bad one must leave the former value in force.
 * Saved copies pass through the same range checks as fresh ones.
 */
#include "data/SavedTime.h"
#include "data/packs/GameIAP.h"
#include "data/player/GameData.h"
#include "data/remote/GameRemoteConfig.h"
#include "data/tables/ConfigDataManager.h"
#include "framework/core/TimeServer.h"
#include "support/GameTest.h"

namespace {

class RemoteValues : public GameTest {
protected:
    static GameRemoteConfig& Remote() { return GameRemoteConfig::I(); }
    // Gives price and currency in one text, such as "30 DIAMOND", so that a change in either
    // shows.
    static std::string PriceOf(int id) {
        const ConfigFighterRecord& fighter = ConfigDataManager::Fighter(id);
        return fmt::format("{} {}", fighter.unlock_price, EnumName(fighter.price_type));
    }
};

TEST_F(RemoteValues, PricesAndSavedSwitchesOutlastARestartAndTheRestDoNot) {
    // A price is given as fighter, currency and amount: here fighter 5 costs 30 diamonds.
    StartWithRemote(R"({"char_price_v2": "5;DIAMOND;30", "x4_reward": false, "x2_nothanks": true, "max_trial": 3,
                        "show_2hrs_ads_offer": "status;oN;2", "ads_time_counter": "false;2.5",
                        "reward_daily_gift": false, "show_rank": "On"})");
    EXPECT_TRUE(Remote().ChangeNoThanks && Remote().StatusShowButton2HrsAdsOffer);
    EXPECT_EQ(Remote().MaxTrialPerDay, 3);
    EXPECT_EQ(Remote().TimeAdsCounter, 2.5f);
    EXPECT_TRUE(Remote().ABtest_RewardDailyGift);
    EXPECT_FALSE(Remote().IsShowRank || Remote().IsAdsTimeCounter);

    // An empty answer changes nothing, so what still holds was read from the save.
    StartWithRemote("{}");
    EXPECT_EQ(PriceOf(5), "30 DIAMOND");
    // The order and the lists by currency are worked out from the price, so they have to follow
    // the restored one as well.
    EXPECT_EQ(ConfigDataManager::Fighter(5).SortPriority, 90030005);
    EXPECT_EQ(ConfigDataManager::fightertypeList->at(CurrencyType::DIAMOND).front()->id, 5);
    EXPECT_FALSE(Remote().IsX4Reward || Remote().ChangeNoThanks || Remote().StatusShowButton2HrsAdsOffer);
    EXPECT_TRUE(Remote().IsAdsTimeCounter);
}

TEST_F(RemoteValues, ABadPriceIsSkippedAndItsNeighboursApply) {
    Start();
    const std::string before = PriceOf(2);
    // In turn: a negative price, three currency names that are not accepted (the last only for its
    // case), an amount that is no number, and a fighter that does not exist.
    for (const std::string bad : {"2;ZENIE;-5", "2;Invalid;5", "2;NUM;5", "2;zenie;5", "2;ZENIE;x", "99;ZENIE;5"}) {
        EXPECT_TRUE(Remote().UpdateCharacterPriceV2(bad + ";3;ADS;2"));
        EXPECT_EQ(PriceOf(2), before) << bad;
    }
    EXPECT_EQ(PriceOf(3), "2 ADS");
    // Four fields do not divide into groups of three, so the whole text is refused, even its valid
    // first group.
    EXPECT_FALSE(Remote().UpdateCharacterPriceV2("2;ADS;1;3"));
    EXPECT_EQ(PriceOf(2), before);
}

TEST_F(RemoteValues, TheWheelTakesOnlyEightChancesThatAddUp) {
    // The chances must total 100000: 99993 + 7 does, 99992 + 7 does not. The next two reach the
    // total with a negative chance or with only seven entries. The last adds up to 4295067296,
    // which is 100000 once wrapped to 32 bits, so the sum must not be taken in an int.
    for (const auto& [text, taken] : {std::pair{"99993;1;1;1;1;1;1;1", true},
                                      {"99992;1;1;1;1;1;1;1", false},
                                      {"99995;-1;1;1;1;1;1;1", false},
                                      {"99994;1;1;1;1;1;1", false},
                                      {"2147483647;2147483647;100002;0;0;0;0;0", false}}) {
        StartWithRemote(Json::Object({{"casino_rate", text}}).Dump());
        EXPECT_EQ(Remote().CasinoRate.has_value(), taken) << text;
    }
}

TEST_F(RemoteValues, TheOffersDiamondsRiseWithItsShowings) {
    Start();
    const auto tiers = [] {
        std::vector<int> amounts;
        for (const int shown : {2, 3, 4, 5}) {
            GameData::I().SetCounterShowPackAdsOffer(shown);
            amounts.push_back(Remote().CurrentPriceDiamondPackRemoveAdsOffer());
        }
        return amounts;
    };
    // One bad number spoils the list, so the built-in amounts stay: 100 up to the second showing,
    // 300 for the third and fourth, 500 at the fifth.
    Remote().GetValuePackRemoveAdsOfferDiamond("7;x");
    EXPECT_EQ(tiers(), (std::vector{100, 300, 300, 500}));
    Remote().GetValuePackRemoveAdsOfferDiamond("7;8");
    // With two amounts given, the last one serves all later showings.
    EXPECT_EQ(tiers(), (std::vector{7, 8, 8, 8}));
}

TEST_F(RemoteValues, ThePromotionStartsOnItsDayPaysForAdsAndEndsForGood) {
    // The fields are days until the start, hours it lasts, the pack, and the ads to watch for it.
    StartWithRemote(R"({"ads_pack": "1;30;goldpack1;2"})");
    EXPECT_FALSE(Remote().IsAdsPackAvailable("goldpack1"));
    Skip(Day);
    // The promotion is already fixed by the first answer, so this one does not move its start.
    StartWithRemote(R"({"ads_pack": "3;48"})");
    EXPECT_TRUE(Remote().IsAdsPackAvailable("goldpack1"));
    EXPECT_FALSE(Remote().IsAdsPackAvailable("goldpack2"));

    // Two ads earn the pack. The third ad alone is not enough for another, so a grant uses up the
    // ads counted before it.
    for (const bool granted : {false, true, false}) {
        GameData::I().OnWatchAdsPromoPack("goldpack1");
        EXPECT_EQ(GameData::I().ClaimAdsPromoPack("goldpack1", "test"), granted);
    }
    // One grant pays twice the listed gold, since it is the first take of this pack.
    EXPECT_EQ(GameData::I().GetSoftCurrency(), 2 * GameIAP::I().FindPackage("goldpack1")->Rewards[0].Amount);

    Skip(30 * Hour);
    EXPECT_FALSE(Remote().IsAdsPackAvailable("goldpack1"));
    Start();
    // A promotion that has ended stays closed, even if the server offers it again with a start
    // today.
    StartWithRemote(R"({"ads_pack": "0;1000;goldpack1;2"})");
    EXPECT_FALSE(Remote().IsAdsPackAvailable("goldpack1"));
}

// What is in force before any server value: a one second count, no idle interstitial, no promotion.
TEST_F(RemoteValues, ANumberThatTimesSomethingCountsOnlyWithinItsRange) {
    const auto expectInForce = [](float count, int idle, bool promotion) {
        EXPECT_EQ(Remote().TimeAdsCounter, count);
        EXPECT_EQ(Remote().InactiveAdsTime, idle);
        EXPECT_EQ(Remote().AdsPackFeatureAvailable(), promotion);
    };
    // Each text is just outside a limit or far beyond it. A nan needs care, because it compares
    // false with both bounds and would pass a check written as "below or above".
    const std::pair<const char*, std::vector<const char*>> refused[] = {
        {"ads_time_counter", {"true;10.01", "true;100000", "true;1e30", "true;-0.5", "true;nan", "true;inf"}},
        {"inactive_ads_time", {"3601", "-2147483648"}},
        {"ads_pack", {"366;48;goldpack1;2", "-1;48;goldpack1;2", "0;0;goldpack1;2", "0;2147483647;goldpack1;2"}},
    };
    for (const auto& [key, texts] : refused)
        for (const char* text : texts) {
            SCOPED_TRACE(fmt::format("{} {}", key, text));
            StartWithRemote(Json::Object({{key, text}}).Dump());
            expectInForce(1, -1, false);
        }

    // The bounds themselves count.
    StartWithRemote(R"({"ads_time_counter": "true;10", "inactive_ads_time": "3600"})");
    expectInForce(10, 3600, false);
    // A promotion may be set up a full year ahead, and counts as available as a feature before its
    // pack can be had.
    StartWithRemote(R"({"ads_time_counter": "true;0", "ads_pack": "365;8760;goldpack1;2"})");
    expectInForce(0, -1, true);
}

TEST_F(RemoteValues, ASavedCopyIsHeldToTheSameRanges) {
    Start();
    const DateTime now = TimeServer::CurrentDateTime();
    // The ranges are applied over both steps, so they run in the same order as in a real load.
    const auto load = [](const Json& record) {
        Remote().SetData(record.Dump());
        Remote().OnAllDataLoaded();
    };
    load(Json::Object({{"AdsPackRemoteData", "0;2147483647;goldpack1;2"}, {"AdsTimeCounter", "true;100000"}}));
    EXPECT_FALSE(Remote().AdsPackFeatureAvailable());
    EXPECT_EQ(Remote().TimeAdsCounter, 1);

    // An offer of a year's length, begun a year from now, as a clock set back leaves it.
    load(Json::Object({{"IsAdsRemoved", true},
                       {"Duration2HrsAdsOffer", 24 * 365},
                       {"Active2HrsAdsOffer", ToFileTime(now + std::chrono::hours(24 * 365))}}));
    Do("wait 1");
    // The year is cut to two hours from now. The extra two seconds allow for the time that passes
    // during the wait.
    EXPECT_LE(Remote().EndTime2HrsAdsOffer(), now + std::chrono::hours(2) + std::chrono::seconds(2));
    Skip(2 * Hour);
    // The offer ends while the game is running, so it needs a moment after the clock has moved.
    Do("wait 2");
    EXPECT_FALSE(Remote().IsAdsRemovedAdsOffer());
}

TEST_F(RemoteValues, ANewerMinimumVersionAsksForAnUpdate) {
    StartWithRemote(R"({"min_version": 99999})");
    EXPECT_EQ(Screen("Popup/MessagePopup")->params.Get<std::string>(0), "New Version");
}

TEST_F(RemoteValues, NoTextForAnyKeyStopsTheUpdate) {
    const std::vector<std::string> keys = Utility::Split(
        "prebattle_ads remove_interstitial max_trial min_version casino_rate char_price_v2 preads_rate "
        "inactive_ads_time new_ad_image x2_nothanks ads_pack change_control x4_reward ads_time_counter "
        "show_loading_popup reward_daily_task reward_daily_gift pack_remove_ads_offer_diamond show_2hrs_ads_offer "
        "show_button_reward_no_ads_first_match show_rank sort_fighter story_remove_step ads_interstitial_for_reward "
        "af_custom_event_v2 ads_download_timeout across_promo",
        ' ');
    // Empty fields, a number too large for 64 bits, the limits of an int, nan, and text with
    // format marks. Each is given to all the keys at once, and the numbers that come out must not
    // be negative.
    for (const char* text :
         {"", ";", ";;;;;", "nonsense", "-1", "true;nan", "99999999999999999999", "{}{0}%s\n", "2147483647;2147483647",
          "0;2147483647;x;0", "-2147483648;-2147483648;x;1", "0;FUSION;2147483647"}) {
        SCOPED_TRACE(text);
        Json values = Json::Object();
        for (const std::string& key : keys) values.Set(key, text);
        StartWithRemote(values.Dump());
        EXPECT_GE(Remote().CurrentPriceDiamondPackRemoveAdsOffer(), 0);
        EXPECT_GE(Remote().TimeAdsCounter, 0);
        // The result is of no interest here: the call only has to get through whatever text was
        // stored.
        Remote().GetPrebattleAdsRate();
    }
}

}  // namespace
