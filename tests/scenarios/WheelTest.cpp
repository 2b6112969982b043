/*
 * Spins the casino wheel through its four buttons and checks prize, payment, cooldown and
 * milestones against the player's balance. The remote rates fix or limit what can be won, so the
 * expected sums are known beforehand. A spin is started by a touch, AwaitStop waits for the popup
 * that ends it, and the popups are closed before the balance is compared. Moving the clock by 600
 * seconds makes the free spin available again.
 */
#include "app/GlobalInfo.h"
#include "data/modes/DailyTaskManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Animator.h"
#include "framework/ads/AdsManager.h"
#include "framework/ui/CanvasManager.h"
#include "screens/menus/common/RewardView.h"
#include "screens/menus/wheel/CasinoMilestones.h"
#include "screens/menus/wheel/CasinoRewardItem.h"
#include "screens/menus/wheel/CasinoWheel.h"
#include "support/RewardScenario.h"

namespace {

class WheelTest : public RewardScenario {
protected:
    // Eight chances, one for each sector, out of 100000. Sector 3 takes them all here, so a single
    // spin wins 50 gold.
    static constexpr const char* AlwaysFiftyGold = R"({"casino_rate": "0;0;0;100000;0;0;0;0"})";

    void Open(std::string_view remote = "{}") {
        Start(remote);
        Do("tap CasinoButton; until CasinoMenu 1; wait 0.5");
    }
    // Found by where the prizes stand on the screen.
    static const CasinoRewardItem& UnderPointer() {
        // The menu must be open and the wheel filled: the search result is dereferenced unchecked,
        // and the minimum of an empty list is undefined.
        const CasinoWheel& wheel = *World::Find<CasinoWheel>();
        return *std::ranges::min(wheel.RewardItem, {}, [&](const Ref<CasinoRewardItem>& item) {
            return glm::length(item->Prize->Obj().Position() - wheel.Pointer->Obj().Position());
        });
    }
    void AwaitStop() { ASSERT_TRUE(Game().WaitUntil(CanvasManager::IsPopupShown, 9)); }
};

TEST_F(WheelTest, EveryKindOfSpinStopsWithItsPrizeUnderThePointer) {
    // Sectors 2 and 6, which hold the prizes that can be won once, get no chance. What remains is
    // gold or diamonds, which is why the tally below can count whatever is not gold as diamonds.
    Open(R"({"casino_rate": "20000;15000;0;15000;15000;15000;0;20000"})");
    const struct {
        const char* button;
        const char* type;
        int gold, diamonds;
    } spins[] = {{"FreeButton", "FreeSpin", 0, 0},
                 {"SoftCurrencyButton", "ZenniSpin", 30, 0},
                 {"AdsButton", "VideoSpin", 0, 0},
                 {"HardCurrencyButton", "DiamondSpin", 0, 60}};
    for (int round = 0; round < 3; ++round) {
        Do("clock 600; wait 0.1");
        for (const auto& spin : spins) {
            SCOPED_TRACE(spin.button);
            // Taken before the price is added. The spin spends exactly what is added here, so the
            // balance afterwards must be this figure plus the prizes.
            int gold = Gold(), diamonds = Diamonds();
            GameData::I().AddSoftCurrency(spin.gold, "test");
            GameData::I().AddHardCurrency(spin.diamonds, "test");
            const size_t before = Events("CASINO").size();
            Do(fmt::format("tap {}", spin.button));
            // The string_view makes this compare the text and not two pointers.
            if (spin.button == std::string_view("AdsButton")) WatchAdThrough();
            AwaitStop();

            const std::vector<Json> events = Events("CASINO");
            // The diamond button buys ten spins, each with an event of its own. The pointer is
            // compared with the first of them.
            ASSERT_EQ(events.size() - before, spin.diamonds ? 10u : 1u);
            const Json first = events[before];
            EXPECT_EQ(first["Casino_type"], spin.type);
            EXPECT_EQ(first["Casino_reward"], std::string(EnumName(UnderPointer().rewardType)));
            EXPECT_EQ(first["Casino_reward_detail"], UnderPointer().currentAmount);

            while (TopScreen() != "CasinoMenu") Do("wait 1; back; wait 0.3");
            for (size_t i = before; i < events.size(); ++i) {
                const Json prize = events[i];
                (prize["Casino_reward"] == "ZENIE" ? gold : diamonds) += prize["Casino_reward_detail"].AsInt();
            }
            EXPECT_EQ(Gold(), gold);
            EXPECT_EQ(Diamonds(), diamonds);
        }
    }
    // Three rounds of 1 + 1 + 1 + 10 spins.
    EXPECT_EQ(GameData::I().CasinoSpinTime(), 39);
    EXPECT_EQ(DailyTaskManager::I().GetMissionProgress(DailyMission::Spin), 39);
}

TEST_F(WheelTest, TheFreeSpinCoolsDownAndNothingAnswersWhileTheWheelTurns) {
    Open(AlwaysFiftyGold);
    // Exactly the price of one gold spin: if the touch on that button were accepted during the
    // turn, the balance would no longer be 30. It also shows that the 50 gold are not paid before
    // the wheel stops.
    GameData::I().AddSoftCurrency(30, "test");
    Do("network off; tap FreeButton");
    EXPECT_TRUE(Shows("Free on 00:10:00"));
    // The first milestone is at 10 spins, and one has been made.
    EXPECT_TRUE(Shows("SPIN 9 TIMES\nTO GET REWARD"));
    Do("tap SoftCurrencyButton; tap HardCurrencyButton; tap AdsButton; tap BackButton; back; wait 2");
    EXPECT_EQ(TopScreen(), "CasinoMenu");
    EXPECT_EQ(Gold(), 30);
    AwaitStop();
    while (TopScreen() != "CasinoMenu") Do("wait 1; back; wait 0.3");

    Do("clock 600; wait 0.1");
    EXPECT_TRUE(CanPress("FreeButton"));
    Do("tap HardCurrencyButton; wait 0.5");
    EXPECT_EQ(GameData::I().CasinoSpinTime(), 1) << "there were no diamonds to pay with";
}

TEST_F(WheelTest, AFreeSpinTakenWithTheClockAheadWaitsOnlyItsCooldownOnceTheClockIsBack) {
    Open(AlwaysFiftyGold);
    // The spin is taken a day ahead. When the clock goes back, its time lies in the future, and a
    // plain difference would ask for a day and ten minutes.
    Do("network off; clock 86400; tap FreeButton");
    AwaitStop();
    CloseReward();
    Do("clock -86400; wait 0.1");
    EXPECT_TRUE(Shows("Free on 00:10:00"));
    // Merely limiting the displayed time to ten minutes would still show 00:10:00 here, so the
    // wait has to be counted from the moment the clock came back.
    Do("clock 599; wait 0.1");
    EXPECT_TRUE(Shows("Free on 00:00:01")) << "the countdown runs";
    EXPECT_FALSE(CanPress("FreeButton"));
    Do("clock 1; wait 0.1");
    EXPECT_TRUE(CanPress("FreeButton"));
}

TEST_F(WheelTest, TheOfferOfAnAdPaysThePrizeOnceHoweverItEnds) {
    Open(AlwaysFiftyGold);
    const auto spinAndAccept = [this] {
        Do("clock 600; wait 0.1; tap FreeButton; until Popup/AdsMessagePopup 9; wait 0.5; tap ButtonYes");
    };
    spinAndAccept();
    const int multiplied = 50 * GlobalInfo::ADSDoubleReward();
    WatchAdThrough();
    CloseReward();
    EXPECT_EQ(Gold(), multiplied);

    // An ad closed early still leaves the plain prize of 50.
    spinAndAccept();
    CloseAdEarly();
    CloseReward();
    EXPECT_EQ(Gold(), multiplied + 50);

    // The ad's failure is reported a second late, when the next spin is under way, and pays then.
    spinAndAccept();
    CloseAdEarly();
    Do("clock 600; wait 0.1; tap FreeButton; wait 3");
    EXPECT_EQ(Gold(), multiplied + 100);
    CloseReward();

    // Nothing is paid before the choice: the top bar moves when the player has made it.
    Do("until Popup/AdsMessagePopup 9; wait 0.5");
    EXPECT_EQ(Gold(), multiplied + 100);
    EXPECT_TRUE(Shows(std::to_string(multiplied + 100)));
    // The connection goes after the offer was accepted. The plain prize is held back while the
    // message is open and is paid once it has been dismissed.
    Do("tap ButtonYes; network off; until Popup/MessagePopup 3; wait 1");
    EXPECT_EQ(Gold(), multiplied + 100);
    Do("tap ButtonOk");
    CloseReward();
    Do("back; wait 1");
    EXPECT_EQ(TopScreen(), "MainMenu");
    EXPECT_EQ(Gold(), multiplied + 150);
}

TEST_F(WheelTest, APaidSpinSurvivesTheScreenClosingAndTheGameQuitting) {
    // Ten wins of 50 gold are more than a ten-spin allows: two stay, four become 20 and the last
    // four become 10, 220 in all.
    constexpr int TenSpinGold = 2 * 50 + 4 * 20 + 4 * 10;
    Open(AlwaysFiftyGold);
    // Enough for two ten-spins at 60 diamonds.
    GameData::I().AddHardCurrency(120, "test");
    Do("tap HardCurrencyButton; wait 1");
    // The menu goes while the wheel is still turning, so neither the payment nor the release of
    // the input lock may depend on the wheel coming to rest.
    CanvasManager::Pop("CasinoMenu");
    Do("wait 4");
    EXPECT_EQ(Gold(), TenSpinGold) << "paid back on the main menu";
    EXPECT_FALSE(*GlobalInfo::IsLockInput);
    CloseReward();

    Do("tap CasinoButton; wait 0.5; tap HardCurrencyButton; wait 1");
    // Quitting in mid-spin: the diamonds are spent, so the prizes must be restored from what was
    // saved. A balance of 440 shows that they are paid once.
    Restart();
    Do("until MainMenu");
    EXPECT_EQ(Gold(), 2 * TenSpinGold);
    EXPECT_TRUE(Shows(std::to_string(TenSpinGold))) << "one popup for the gold of the ten";
    EXPECT_EQ(Diamonds(), 0);
}

TEST_F(WheelTest, ATenSpinWinsTheRarePrizesOnceAndCanBeRepeatedFromItsResult) {
    Open(R"({"casino_rate": "0;0;100000;0;0;0;0;0"})");
    GameData::I().AddHardCurrency(60, "test");
    Do("tap HardCurrencyButton; until Popup/Casino10XSpinPopup 4; wait 3.1");
    EXPECT_TRUE(AdsManager::I().IsAdsRemoved());
    EXPECT_TRUE(GameData::I().IsUnlockedFighter(5));
    // The ad removal and the fighter take one spin each. The other eight fall to diamonds, 30 + 30
    // = 60, which is just the price of the repeat below.
    EXPECT_EQ(Diamonds(), 2 * 15 + 6 * 5);
    // The fighter is now owned, so its sector has turned into 50 diamonds.
    EXPECT_EQ(World::Find<CasinoWheel>()->RewardItem[6]->currentAmount, 50);

    Do("tap ButtonYes; wait 1");
    EXPECT_EQ(Diamonds(), 0);
    Do("until Popup/Casino10XSpinPopup 3; wait 0.5; tap ButtonNo");
    EXPECT_EQ(GameData::I().CasinoSpinTime(), 20);
}

TEST_F(WheelTest, TheMilestonesAreClaimedInOrderAndAnOwnedFighterBecomesDiamonds) {
    for (const bool ownsFighter : {false, true}) {
        Quit();
        // The second pass needs a new player, or the milestones claimed in the first would still
        // count.
        std::filesystem::remove_all(data.Path());
        Open();
        EXPECT_FALSE(CanPress("SpecialRewardClaimButton"));
        // 150 spins reach all four milestones at once. The menu is then reopened to take up the
        // new count.
        GameData::I().AddCasinoSpinTime(150);
        if (ownsFighter) GameData::I().UnlockFighter(CasinoMilestones::FighterID, FighterUnlockReason::REWARD, "test");
        Do("back; wait 0.5; tap CasinoButton; wait 0.5");
        // The first three add 20, 50 and 100 diamonds. The fourth gives the fighter, or 200
        // diamonds to a player who has it.
        for (const int total : {20, 70, 170, ownsFighter ? 370 : 170}) {
            Do("tap SpecialRewardClaimButton");
            CloseReward();
            EXPECT_EQ(Diamonds(), total);
        }
        EXPECT_TRUE(GameData::I().IsUnlockedFighter(CasinoMilestones::FighterID));
        EXPECT_FALSE(CanPress("SpecialRewardClaimButton"));
    }
}

}  // namespace
