/*
 * Runs the daily missions, gifts and ad multiplier through restarts and clock jumps. The fixture
 * starts a game before each test body, and a later Start() loads what was saved, so a value that
 * holds across it was stored. Skip() moves the clock, while Do("wait n") lets the game itself run
 * on, which is how midnight is seen to pass.
 */
#include "app/GlobalInfo.h"
#include "data/modes/DailyTaskManager.h"
#include "data/packs/GameIAP.h"
#include "data/player/GameData.h"
#include "data/tables/ConfigDataManager.h"
#include "support/GameTest.h"

namespace {

class DailyRules : public GameTest {
protected:
    DailyRules() { Start(); }
    static DailyTaskManager& Daily() { return DailyTaskManager::I(); }
};

TEST_F(DailyRules, TheDayOutlastsARestartAndEndsAtMidnight) {
    Daily().UpdateMissionProgress(DailyMission::Spin, 1);
    Daily().UseFreeTry();
    Start();
    EXPECT_EQ(Daily().GetMissionProgress(DailyMission::Spin), 1);
    EXPECT_FALSE(Daily().CanFreeTry());
    EXPECT_EQ(Daily().PlayedDay(), 0);

    // This leaves 70 seconds to midnight, so the first wait of 61 stops about 9 short of it and
    // the second one passes it.
    Skip(int(Daily().NextResetRemainSeconds()) - 70);
    Do("wait 61");
    EXPECT_EQ(Daily().PlayedDay(), 0);
    Do("wait 61");
    EXPECT_EQ(Daily().PlayedDay(), 1);
    EXPECT_EQ(Daily().GetMissionProgress(DailyMission::Spin), 0);
    EXPECT_TRUE(Daily().CanFreeTry());
}

TEST_F(DailyRules, AMissionPaysOnceAndCountsTowardsTheLast) {
    EXPECT_FALSE(Daily().ClaimMisson(DailyMission::Spin, 1));
    Daily().UpdateMissionProgress(DailyMission::Spin, 10);
    EXPECT_TRUE(Daily().ClaimMisson(DailyMission::Spin, 2));
    Start();
    // The claim is refused after a restart too, so the mark is saved, and the balance below shows
    // one payment at the claimed multiple of 2.
    EXPECT_FALSE(Daily().ClaimMisson(DailyMission::Spin, 2));
    EXPECT_EQ(GameData::I().GetSoftCurrency(),
              2 * ConfigDataManager::configDailyMission->GetRecord(DailyMission::Spin)->reward_info._Amount);
    EXPECT_EQ(Events("earn_virtual_currency").at(0)["reason"], "dailytask_ads");
    EXPECT_EQ(Daily().GetMissionProgress(DailyMission::Claim), 1);

    Daily().UpdateMissionProgress(DailyMission::Versus, 9);
    EXPECT_TRUE(Logged("Input mission id is invalid"));
    EXPECT_FALSE(Daily().CanClaimMission(DailyMission::Versus));
}

TEST_F(DailyRules, ThereIsOneGiftForEachDayOfPlayUntilTheListEnds) {
    const std::vector<RewardData> gifts = GlobalInfo::I().GetConfigDailyReward().OriginReward;
    for (int day = 0; day < std::ssize(gifts); ++day) {
        Daily().CheckDailyReward();
        ASSERT_TRUE(Screen("Popup/DailyGiftPopup"));
        Daily().ClaimDailyReward(2);
        // The second claim on the same day must do nothing: the count below rises by one, not two.
        Daily().ClaimDailyReward(2);
        EXPECT_EQ(Daily().GetDailyRewardClaimedTime(), day + 1);
        // A fighter cannot be doubled, so its amount stays as listed.
        EXPECT_EQ(ShownReward()._Amount, gifts[day]._Amount * (gifts[day].IsFighter() ? 1 : 2));
        Skip(3 * Day);
        Start();
    }
    EXPECT_FALSE(Daily().HasDailyReward());
    EXPECT_TRUE(GameData::I().IsUnlockedFighter(13));
}

TEST_F(DailyRules, AGiftedFighterThatIsOwnedGivesItsAlternative) {
    Daily().SetData(R"({"DailyRewardClaimedTime":6})");
    GameData::I().UnlockFighter(13, FighterUnlockReason::CHEAT, "test");
    EXPECT_EQ(Daily().GetCurrentDailyReward()->_Type, RewardType::DIAMOND);
}

TEST_F(DailyRules, TheAdMultiplierRewardsTheFirstAndEveryFifthVideo) {
    // The multiplier is read before the video is counted: 0 and 4 videos seen give 4, while 1, 2,
    // 3 and 5 give 2.
    for (const int multiplier : {4, 2, 2, 2, 4, 2}) {
        EXPECT_EQ(GlobalInfo::ADSDoubleReward(), multiplier);
        Daily().AddCounterWV();
        Daily().SetIsWasWV(true);
    }
    Daily().SetData("");
    for (int i = 0; i < 3; ++i) Daily().AddCounterCancelWV();
    EXPECT_EQ(GlobalInfo::ADSDoubleReward(), 5);
    GameIAP::I().ExternalPurchaseRemoveAdsOffer();
    EXPECT_EQ(GlobalInfo::ADSDoubleReward(), 10);
}

TEST_F(DailyRules, FourHoursAwayBringTheBoostBackOnceADay) {
    for (const auto& [hoursAway, multiplier] : {std::pair{3, 2}, {4, 4}, {4, 2}}) {
        Do("suspend");
        Skip(hoursAway * Hour);
        // Reloading the record while suspended makes the time away come from saved data.
        Daily().SetData(Daily().GetData().Dump());
        EXPECT_EQ(GlobalInfo::ADSDoubleReward(), multiplier);
        Do("resume");
    }
}

}  // namespace
