/*
 * Plays the daily gift and daily task popups and checks what each claim pays, and that nothing is
 * paid before the player has chosen. Progress is set through DailyTaskManager and claims are made
 * mostly with the popups' buttons; the ad, if there is one, and the reward popup are then finished
 * before the currency is read. The days pass by moving the game's clock.
 */
#include "app/GlobalInfo.h"
#include "data/modes/DailyTaskManager.h"
#include "data/tables/ConfigDataManager.h"
#include "engine/ui/Image.h"
#include "framework/ui/CanvasManager.h"
#include "support/RewardScenario.h"

namespace {

class DailyScreensTest : public RewardScenario {
protected:
    // Used by the tests that claim gifts and tasks through an ad offer.
    static constexpr const char* WithAdOffers = R"({"reward_daily_gift": false, "reward_daily_task": false})";

    void OpenGift() { Do("open Popup/DailyGiftPopup; wait 0.5"); }
    // Moves the clock by one day in seconds. CheckReset has to come before the popup opens, so
    // that it opens on the new day's gift.
    void OpenNextGift() {
        Do("clock 86400");
        DailyTaskManager::I().CheckReset();
        OpenGift();
    }
    // Three steps are enough to complete each of the missions passed here.
    static void Finish(int mission) { DailyTaskManager::I().UpdateMissionProgress(mission, 3); }
    // Reads the main menu's own objects, so it also works while a popup covers the menu.
    static bool HasBadge(std::string_view button) {
        const Object& menu = CanvasManager::GetMenu("MainMenu")->Obj();
        return menu.FindDeep(button)->FindChild("Badge")->GetComponent<Image>()->IsLive();
    }
};

TEST_F(DailyScreensTest, AWeekOfGiftsEndsWithTheFighter) {
    Start(WithAdOffers);
    // Back leaves the gift to be opened and claimed.
    OpenGift();
    Do("back; wait 0.5");
    EXPECT_TRUE(DailyTaskManager::I().HasDailyReward());
    EXPECT_EQ(DailyTaskManager::I().GetDailyRewardClaimedTime(), 0);
    EXPECT_EQ(Gold(), 0);
    EXPECT_NE(TopScreen(), "Popup/RewardPopup");

    OpenGift();
    // The plain claim is held back at first; it cannot be pressed after half a second but can
    // three seconds later.
    EXPECT_FALSE(CanPress("ButtonClaim"));
    Do("wait 3; tap ButtonClaim");
    CloseReward();
    EXPECT_EQ(Gold(), 150);
    // Opened again on the same day, the popup must offer no claim of any kind, even after the time
    // that holds the plain one back.
    OpenGift();
    Do("wait 4");
    EXPECT_FALSE(CanPress("ButtonClaim") || CanPress("ButtonClaimAds") || CanPress("ClaimCharButton"));
    Do("back");

    OpenNextGift();
    Do("tap ButtonClaimAds");
    WatchAdThrough();
    CloseReward();
    EXPECT_EQ(Diamonds(), 2 * 10);

    OpenNextGift();
    Do("tap ButtonClaimAds");
    // An ad closed early costs only the doubling: the third gift still pays its plain 300, on top
    // of the first day's 150.
    CloseAdEarly();
    CloseReward();
    EXPECT_EQ(Gold(), 150 + 300);

    Do("network off");
    // With no network the ad gives way to a message, and its OK claims the plain gift. The loop's
    // day is the number of claims after it, so on day 4 the count goes from 3 to 4.
    for (int day = 4; day <= 6; ++day) {
        OpenNextGift();
        // The gift is claimed when the player chooses, and not before.
        EXPECT_EQ(DailyTaskManager::I().GetDailyRewardClaimedTime(), day - 1);
        Do("tap ButtonClaimAds; until Popup/MessagePopup 2; wait 1");
        Do("tap ButtonOk");
        CloseReward();
        EXPECT_EQ(DailyTaskManager::I().GetDailyRewardClaimedTime(), day);
    }
    // The first 20 is the second day's gift of 10, doubled. The gifts claimed offline add the
    // other 60, undoubled.
    EXPECT_EQ(Diamonds(), 20 + 20 + 40);

    // The seventh gift is the fighter, which has a claim button of its own and no doubling.
    OpenNextGift();
    EXPECT_FALSE(CanPress("ButtonClaimAds"));
    Do("tap ClaimCharButton");
    CloseReward();
    EXPECT_TRUE(GameData::I().IsUnlockedFighter(13));
    OpenNextGift();
    EXPECT_TRUE(Shows("Wisp") && Shows("You have collected every gift!"));
}

TEST_F(DailyScreensTest, TheCalendarShowsDiamondsInPlaceOfAnOwnedFighter) {
    Start();
    // The fighter must be owned before the popup opens, so that the calendar puts 80 diamonds in
    // its place.
    GameData::I().UnlockFighter(13, FighterUnlockReason::REWARD, "test");
    OpenGift();
    EXPECT_TRUE(Shows("80"));
    EXPECT_FALSE(Shows("Wisp"));
}

TEST_F(DailyScreensTest, TasksAreClaimedPlainOrDoubledAndStartAnewForAnAd) {
    Start(WithAdOffers);
    EXPECT_FALSE(HasBadge("DailyTaskButton"));
    for (const int mission : {DailyMission::Tournament, DailyMission::RewardedAd, DailyMission::Spin}) Finish(mission);
    EXPECT_TRUE(HasBadge("DailyTaskButton"));

    // The long wait is for ButtonNo, which the offer holds back. No still pays the plain 200.
    Do("tap DailyTaskButton; wait 0.5; tap Task2/ClaimButton; wait 3.5; tap ButtonNo");
    CloseReward();
    EXPECT_EQ(Gold(), 200);
    EXPECT_TRUE(Shows("CLAIMED") && Shows("1/3"));

    // The day's first video would raise other rewards more; a task's is doubled, and its offer says so.
    ASSERT_GT(GlobalInfo::ADSDoubleReward(), 2);
    Do("tap Task4/ClaimButton; wait 0.5");
    EXPECT_TRUE(Shows("Watch Ads Video to x2 reward!") && Shows("X2") && Shows(" 240"));
    Do("tap ButtonYes");
    WatchAdThrough();
    CloseReward();
    EXPECT_EQ(Gold(), 200 + 2 * 120);

    // The network goes off after the offer is accepted, so a message stands in for the video and
    // the reward waits for its OK.
    Do("wait 3; tap Task3/ClaimButton; wait 0.5; tap ButtonYes; network off; until Popup/MessagePopup 2; wait 1");
    EXPECT_EQ(Diamonds(), 0) << "nothing is paid before the choice";
    Do("tap ButtonOk");
    CloseReward();
    Do("tap Task5/ClaimButton");
    CloseReward();
    // Task3 pays its plain 5. Task5 is for claiming the other three and pays 15 at once, with no
    // offer between.
    EXPECT_EQ(Diamonds(), 5 + 15);
    EXPECT_FALSE(HasBadge("DailyTaskButton"));

    Do("network on; wait 1; tap RefreshTasks");
    WatchAdThrough();
    EXPECT_TRUE(Shows("0/2"));
    EXPECT_FALSE(Shows("CLAIMED"));
}

TEST_F(DailyScreensTest, EachGoButtonLeadsToItsTask) {
    Start();
    // Brings in the table that has the versus task, which the first case below needs for its row.
    SwitchTournamentOff();
    Do("tap DailyTaskButton; wait 0.5; tap Task2/GoButton; wait 0.5");
    EXPECT_TRUE(Shows("Win Stage 3 to unlock Tournament."));
    // Try returns the failure as a result, so a button that cannot be pressed can be checked
    // without ending the test.
    EXPECT_FALSE(Try("tap Task5/GoButton")["ok"].AsBool());
    GameData::I().SetStoryModeProgress(3);

    // Versus has nowhere to lead yet, so its button leaves the list open.
    const std::tuple<int, const char*, GameMode> cases[] = {{1, "Popup/DailyTaskPopup", GameMode::STORY},
                                                            {2, "ChooseFighter", GameMode::TOURNAMENT},
                                                            {3, "ChooseFighter", GameMode::TOURNAMENT},
                                                            {4, "CasinoMenu", GameMode::TOURNAMENT}};
    // The order matters, as the game mode carries over. The first case expects STORY from before,
    // the next ones set TOURNAMENT, and the last still finds TOURNAMENT because going to the
    // casino leaves the mode alone.
    for (const auto& [mission, screen, mode] : cases) {
        // Both layers are emptied so that the screen a case ends on cannot be one left by the case
        // before.
        CanvasManager::PopAllLayer(eUILayer::Popup);
        CanvasManager::PopAllLayer(eUILayer::Menu);
        Do(fmt::format("open MainMenu; open Popup/DailyTaskPopup; wait 0.5; tap Task{}/GoButton; wait 0.5", mission));
        EXPECT_EQ(TopScreen(), screen) << mission;
        EXPECT_EQ(GameData::I().CurrentGameMode(), mode) << mission;
        EXPECT_EQ(IsOpen("Popup/DailyTaskPopup"), mission == 1) << mission;
    }
}

TEST_F(DailyScreensTest, TheResetWithNoAdSaysSoInItsOwnWords) {
    Start();
    // Brings each mission to its target before the first claim is made, whatever the table holds.
    for (const ConfigDailyMissionRecord& mission : ConfigDataManager::configDailyMission->records)
        DailyTaskManager::I().UpdateMissionProgress(mission.id, mission.target);
    for (const ConfigDailyMissionRecord& mission : ConfigDataManager::configDailyMission->records)
        DailyTaskManager::I().ClaimMisson(mission.id, 1);
    CanvasManager::PopAllLayer(eUILayer::Popup);
    Do("open Popup/DailyTaskPopup; network off; wait 1; tap RefreshTasks; until Popup/MessagePopup 2");
    EXPECT_TRUE(
        Shows("There is no reward ads available right now. Please check your internet connection or return "
              "late!"));
    Do("tap ButtonOk; wait 0.5");
    // The claims must still stand: without a video the tasks do not start anew.
    EXPECT_TRUE(DailyTaskManager::I().IsMissionClaimed(ConfigDataManager::configDailyMission->records[0].id));
}

TEST_F(DailyScreensTest, TheRowsFollowTheTableWhenItIsSwapped) {
    Start();
    Do("tap DailyTaskButton; wait 0.5");
    EXPECT_FALSE(Shows("Fight 3 versus battles"));
    // The popup is already open here, so its rows and the number in the claim-all task must change
    // in place.
    SwitchTournamentOff();
    EXPECT_TRUE(Shows("Fight 3 versus battles") && Shows("Claim all 4 tasks"));
    EXPECT_FALSE(Shows("Claim all 3 tasks"));

    Finish(DailyMission::Versus);
    // The short wait gives the open list time to turn the finished task's button into a claim.
    Do("wait 0.1; tap Task1/ClaimButton");
    EXPECT_TRUE(DailyTaskManager::I().IsMissionClaimed(DailyMission::Versus));
}

TEST_F(DailyScreensTest, TheBadgesLightWhileSomethingIsFree) {
    Start();
    EXPECT_TRUE(HasBadge("CasinoButton") && HasBadge("ShopButton"));
    GameData::I().UseFreeCasino();
    GameData::I().UseFreeZenie();
    Do("wait 0.05");
    EXPECT_FALSE(HasBadge("CasinoButton"));
    // The shop still has its free diamonds, so using the free zenie alone must not put its badge
    // out.
    EXPECT_TRUE(HasBadge("ShopButton"));
    GameData::I().UseFreeDiamond();
    // Ten minutes are enough for the casino to be free again, but not for the shop.
    Do("clock 600; wait 0.05");
    EXPECT_TRUE(HasBadge("CasinoButton"));
    EXPECT_FALSE(HasBadge("ShopButton"));
}

}  // namespace
