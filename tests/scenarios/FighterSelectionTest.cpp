/*
 * Plays through the ways a player comes to own, borrow or pick a fighter: buying, watching ads,
 * free tries, shop hints, popups and the fight buttons. The tests mostly tap buttons by name as a
 * player would, after setting currency, progress or mode directly in the player's data. They then
 * check that data, the screen on top and the texts shown. Tests about the roster go in through one
 * helper, which sets the game mode first, because the fight button leads elsewhere in a
 * tournament. Ads and popups have to be finished or closed before the next tap, or they would
 * cover the button it needs.
 */
#include "app/GameManager.h"
#include "app/Session.h"
#include "data/modes/TournamentManager.h"
#include "data/tables/ConfigDataManager.h"
#include "screens/menus/fighters/FighterUnlock.h"
#include "support/MenuScenario.h"

namespace {

class FighterSelectionTest : public MenuScenario {
protected:
    // These ids serve as the player data's key for a fighter and as the index of its configuration
    // record.
    static constexpr int Cinder = 2, Moth = 4, Lash = 8, Volt = 9;

    // Story mode is set before the roster opens, so that its fight button leads to a stage.
    void OpenRoster() {
        Begin();
        Player().SetCurrentGameMode(GameMode::STORY);
        Do("tap FightersButton");
    }
    // Gives the first widget of that name; at() throws if there is none, so a renamed widget fails
    // the test clearly.
    static Object& Widget(std::string_view name) { return *WidgetProbe::FindAll(name).at(0); }
};

TEST_F(FighterSelectionTest, AFighterIsBoughtOnlyWithEnoughOfItsCurrencyAndJoinsTheOwned) {
    OpenRoster();
    // One coin short of the price of 300. With the 11 added later the player holds 310, and the
    // purchase leaves 10.
    Player().AddSoftCurrency(299, "test");
    Do("tap Cinder; tap BuyButton");
    EXPECT_FALSE(Player().IsUnlockedFighter(Cinder));
    // The refused press may leave a popup open, which would lie over the button for the next tap.
    CanvasManager::PopAllLayer(eUILayer::Popup);

    Player().AddSoftCurrency(11, "test");
    Do("tap BuyButton");
    EXPECT_EQ(TopScreen(), "Popup/RewardPopup");
    EXPECT_EQ(Player().GetSoftCurrency(), 10);
    // The bought fighter's card has moved to the front of the list, among the owned ones.
    EXPECT_LT(Widget("Cinder").SiblingIndex(), 4);
    EXPECT_TRUE(IsShowing("FightButton"));
    EXPECT_FALSE(IsShowing("BuyButton"));
    CanvasManager::PopAllLayer(eUILayer::Popup);

    Player().AddHardCurrency(60, "test");
    Do("tap Volt; tap BuyButton");
    EXPECT_TRUE(Player().IsUnlockedFighter(Volt));
    EXPECT_EQ(Player().GetHardCurrency(), 0);
}

TEST_F(FighterSelectionTest, OnlyAdsWatchedToTheEndCountTowardsAFighter) {
    OpenRoster();
    // This ad is closed after a second, before its end, so the count below must still start at
    // 0/3.
    Do("tap Lash; tap BuyButton; wait 1; tap AdClose; wait 4");
    // Each label is checked before its ad is watched: two ads take the count from 0/3 to 2/3, and
    // the third unlocks the fighter.
    for (const char* label : {"0/3 Ads", "1/3 Ads", "2/3 Ads"}) {
        EXPECT_TRUE(Shows(label)) << label;
        WatchAdOf("BuyButton");
    }
    EXPECT_TRUE(Player().IsUnlockedFighter(Lash));
    EXPECT_EQ(TopScreen(), "Popup/RewardPopup");
}

TEST_F(FighterSelectionTest, TheOtherRoutesLeadToWhereTheirFightersAreEarned) {
    OpenRoster();
    // Each row holds the fighter to tap, the text its button must show and the screen that button
    // must open.
    const struct {
        const char *fighter, *label, *opens;
    } routes[] = {
        {"Wisp", "Daily Gift", "Popup/DailyGiftPopup"},      {"Crown", "Tournament", "Popup/MessagePopup"},
        {"Onyx", "Match Played 0/36", "Popup/MessagePopup"}, {"May", "GET HER", "Popup/IAPPackPopup"},
        {"Dice", "Availible in\nLucky spin", "CasinoMenu"},
    };
    for (const auto& route : routes) {
        Do(fmt::format("tap {}", route.fighter));
        EXPECT_TRUE(Shows(route.label)) << route.fighter;
        Do("tap BuyRow/BuyButton");
        EXPECT_EQ(TopScreen(), route.opens) << route.fighter;
        // Closed again, so the roster is on top for the next fighter.
        CanvasManager::Pop(route.opens);
    }
    Do("tap Ember");
    WatchAdOf("BuyButton");
    EXPECT_EQ(TopScreen(), "Popup/RewardGiftPopup");

    // Goes through every fighter sold for real money, as one without a pack of its own would have
    // a buy button with nothing to offer.
    for (const ConfigFighterRecord* fighter : ConfigDataManager::fightertypeList->at(CurrencyType::REAL_MONEY))
        EXPECT_TRUE(FighterUnlock::FindPack(fighter->id, FighterUnlock::Packs::ButUniversal)) << fighter->name;
}

TEST_F(FighterSelectionTest, SomeRoutesOnlyInformAndTheVideoTotalAlsoTakesAdsOfItsOwn) {
    OpenRoster();
    // A reference to the live record, so changing its price and route changes what the roster
    // offers.
    ConfigFighterRecord& cinder = ConfigDataManager::configFighter->records.at(Cinder);
    cinder.unlock_price = 2;
    // Taps the card again after the change, so that the view is drawn from the new route.
    const auto sellBy = [&](CurrencyType route) {
        cinder.price_type = route;
        Do("tap Cinder");
    };
    const struct {
        CurrencyType route;
        const char* label;
        bool pressable;
    } routes[] = {{CurrencyType::WIN, "0/2 Wins", true},
                  {CurrencyType::PERSONAL_HERO_PACK, "In a pack", true},
                  {CurrencyType::COMING_SOON, "Coming Soon", false},
                  {CurrencyType::FUSION, "Fusion", false}};
    for (const auto& [route, label, pressable] : routes) {
        SCOPED_TRACE(label);
        sellBy(route);
        EXPECT_TRUE(Shows(label));
        // Stops the test on a mismatch, before a tap on a button that cannot be pressed. Those
        // that can must leave the player on the same screen.
        ASSERT_EQ(CanPress("BuyButton"), pressable);
        if (pressable) Do("tap BuyButton");
        EXPECT_EQ(TopScreen(), "ChooseFighter");
    }

    // The price is still 2, so a single ad gives 1/2 and leaves the fighter locked.
    sellBy(CurrencyType::ADS_02);
    WatchAdOf("BuyButton");
    EXPECT_TRUE(Shows("Videos Watched 1/2"));
    EXPECT_FALSE(Player().IsUnlockedFighter(Cinder));
}

TEST_F(FighterSelectionTest, AShopCardsHintsLeadToTheHardTournamentAndToTheStory) {
    Begin();
    Do("tap ShopButton; tap Crown/BuyButton; wait 0.4; tap ButtonYes");
    // Compares the whole list of screens, so a shop or popup left open underneath would fail as
    // well.
    EXPECT_EQ(State()["screens"].Dump(), R"(["GameModeMenu"])");
    Do("tap NextButton");
    EXPECT_EQ(Player().CurrentGameMode(), GameMode::TOURNAMENT);
    // The hint has to choose the hard tournament itself, since the test just taps on to the next
    // screen.
    EXPECT_EQ(Player().GetDifficulty(GameMode::TOURNAMENT), GameDifficult::HARD);

    Do("tap BackButton; tap BackButton; tap ShopButton; tap Onyx/BuyButton; wait 0.4; tap ButtonYes");
    EXPECT_EQ(State()["screens"].Dump(), R"(["StoryModeMenu_New"])");
}

TEST_F(FighterSelectionTest, AFreeTryLendsTheFighterOnceADay) {
    OpenRoster();
    Do("tap Volt");
    // The free try stands to the right of the buy row while it can be used and to the left once it
    // is spent.
    EXPECT_GT(Widget("FreeTry_FightButton").Position().x, Widget("BuyRow").Position().x);
    WatchAdOf("FreeTry_FightButton");
    Do("until BattleMenu");
    EXPECT_EQ(GameManager::I().P1FighterID[0], Volt);

    // A restart must not give the try back, so its use has to be kept in the save.
    Quit();
    OpenRoster();
    Do("tap Volt");
    EXPECT_TRUE(IsShowing("TrialCooldownText"));
    EXPECT_LT(Widget("FreeTry_FightButton").Position().x, Widget("BuyRow").Position().x);
    // Moves the clock on by 86400 seconds, which is one day, then leaves the open screen over a
    // minute to notice.
    Do("clock 86400; wait 62");
    EXPECT_TRUE(Shows("FREE TRY"));
}

TEST_F(FighterSelectionTest, WithNoStageChosenFightTakesTheNext) {
    OpenRoster();
    Player().SetStoryModeProgress(5);
    Do("tap FightButton; until BattleMenu");
    // Stages are numbered from 0, so with five of them won the next is number 5.
    EXPECT_EQ(Session::I().CurrentMission.MissionID, 5);
    EXPECT_EQ(GameManager::I().P2FighterID[0], Cinder);
}

TEST_F(FighterSelectionTest, ALockedStageThatWasOnlyTappedIsNotFought) {
    Begin();
    // A new player has just the first stage open. The tap on Stage5 must leave no choice behind,
    // so the fight is stage 0.
    Do("tap StartButton; tap Stage5; tap BackButton; tap FightersButton; tap FightButton; until BattleMenu");
    EXPECT_EQ(Session::I().CurrentMission.MissionID, 0);
}

TEST_F(FighterSelectionTest, QuickFightTakesTheNextStageRatherThanTheOneLastChosen) {
    Begin();
    Player().SetStoryModeProgress(2);
    // Stage1 is opened and left again, so it is the last one chosen when the quick fight takes
    // stage 2.
    Do("tap StartButton; tap Stage1; wait 0.3; back; wait 0.3; tap BackButton; tap FightersButton");
    Do("tap QuickFightButton; until PreBattle");
    EXPECT_EQ(Session::I().CurrentMission.MissionID, 2);
}

TEST_F(FighterSelectionTest, FightFromTheMainMenusViewKeepsARunningTournament) {
    Begin();
    Player().SetCurrentGameMode(GameMode::TOURNAMENT);
    TournamentManager::I().EnterTournament(std::array{0});
    // One win takes the tournament from round 0 to round 1, and the round must still be 1 after
    // the fight button.
    TournamentManager::I().OnMatchResult(true);
    Do("tap FightersButton; tap FightButton");
    EXPECT_EQ(TopScreen(), "TournamentMenu");
    EXPECT_EQ(TournamentManager::I().CurrentRound(), 1);
}

TEST_F(FighterSelectionTest, TheBuyPopupRunsItsFollowUpOnlyWhenDeclined) {
    Begin();
    int declined = 0;
    const auto offer = [&](int id) {
        // The follow-up holds a reference to the counter, which is declared outside so that it
        // outlives each popup.
        CanvasManager::Push("Popup/BuyFighterPopup", {id, [&declined] { ++declined; }});
        Do("wait 0.3");
    };
    offer(Cinder);
    EXPECT_TRUE(Shows("Do you want to unlock Cinder?"));
    Do("back");
    EXPECT_EQ(declined, 1);

    Player().AddSoftCurrency(300, "test");
    offer(Cinder);
    Do("tap ButtonYes");
    EXPECT_TRUE(Player().IsUnlockedFighter(Cinder));
    offer(Moth);
    WatchAdOf("AdsButtonYes");
    EXPECT_TRUE(Player().IsUnlockedFighter(Moth));
    EXPECT_FALSE(IsOpen("Popup/BuyFighterPopup"));
    // Still 1 after a purchase and an ad: both closed the popup without running the follow-up.
    EXPECT_EQ(declined, 1);
}

TEST_F(FighterSelectionTest, ABoosterComesFromStockOrFromAnAdAndOnlyOnce) {
    Begin();
    Player().GainBooster(BoosterType::POWER, 2);
    Player().GainBooster(BoosterType::KI, GameData::PermanentBoosterCount);
    Do("open Popup/BoosterPopup; wait 0.3; tap POWER/UseButton");
    // The second press may be refused, and the stock shows that it took nothing: two boosters less
    // one leaves 1.
    Try("tap POWER/UseButton");
    EXPECT_EQ(Player().GetBoosterNum(BoosterType::POWER), 1);
    EXPECT_TRUE(IsShowing("KI/EnabledMark"));
    EXPECT_FALSE(IsShowing("HP/EnabledMark"));
    // None of this booster is in stock, so the ad is what turns it on.
    WatchAdOf("HP/UseButton");
    EXPECT_TRUE(Player().IsBoosterEnabled(BoosterType::HP));
    EXPECT_TRUE(Shows("Remain:2"));
}

}  // namespace
