/*
 * Plays battles to their end through scripted taps and waits, then checks where the game lands and
 * what the result popups, ads, rewards and save come to. The fixture brings in a returning player,
 * starts a fight and sees ads through, while each test chooses how the battle ends and what is
 * pressed next. The save, the session and the remote settings are shared objects, so a test with
 * several cases either restarts the game between them or builds on what the case before has left.
 * The data folder outlives a restart.
 */
#include "app/GlobalInfo.h"
#include "data/modes/DailyTaskManager.h"
#include "data/modes/TournamentManager.h"
#include "data/packs/GameIAP.h"
#include "data/player/GameData.h"
#include "data/remote/GameRemoteConfig.h"
#include "data/tables/ConfigDataManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/CanvasManager.h"
#include "screens/battle/results/FighterOffers.h"
#include "screens/battle/results/WinPopup.h"
#include "screens/battle/results/WinStoryPopup.h"
#include "support/BattleTest.h"
#include "support/EventLog.h"

namespace {

constexpr const char* WinVersus = "set p2.hp 0; until Popup/WinPopup; wait 0.5";
constexpr const char* WinStory = "set p2.hp 0; until Popup/WinStoryPopup; wait 0.5";
constexpr const char* Lose = "set p1.hp 0; until Popup/LosePopup; wait 0.3";
constexpr const char* Collect = "until Popup/RewardPopup 3; wait 0.5; tap CloseButton";

class BattleResults : public BattleTest {
protected:
    // A returning player, who meets no ad before the battle.
    void Arrive() {
        Do("returning");
        GameRemoteConfig::I().PreBattleAdsFeature = false;
    }
    void Fight(std::string_view what, int match = 2) {
        Arrive();
        // The tournament has to be entered before its battle is opened.
        if (what.starts_with("TOURNAMENT")) TournamentManager::I().EnterTournament(std::array{0});
        // Some tests fight several times without a restart, so menus left from the last exit are
        // closed first.
        CanvasManager::PopAllLayer(eUILayer::Menu);
        Do(fmt::format("battle {}", what));
        AwaitFight();
        // Set only once the fight is running, so the count steers how the battle is left and not
        // how it was set up. A count of 1 makes it a first match.
        Record().SetMatchCount(match);
    }
    void FightStage(int stage, int match = 2) {
        Arrive();
        // Has to be in the save before the story battle is opened. Fight calls Arrive a second
        // time, which must leave this progress alone.
        Record().SetStoryModeProgress(stage);
        Fight("STORY 0 1", match);
    }
    void AwaitAd() {
        // A suspended world is what these tests take as the sign that an ad is on screen.
        Await([] { return World::I().IsSuspended(); });
    }
    void WatchAdThrough() {
        AwaitAd();
        // After 3.2 seconds the ad counts as finished. Tests that close one after 0.5 expect no
        // reward for it.
        Do("wait 3.2; tap AdClose; wait 0.2");
    }
    // Plays on until the exit is long over, and counts the interstitials on the way.
    int CountAds() {
        // Each pass waits for the next ad and the loop ends when a wait of 6 runs out without one.
        // With a single ad the first wait finds it, the second runs out, and the result is 1. That
        // last wait also gives the exit time to finish, so callers check the screen after this
        // call.
        int ads = 0;
        for (; Game().WaitUntil([] { return World::I().IsSuspended(); }, 6); ++ads) WatchAdThrough();
        return ads;
    }

    static GameData& Record() { return GameData::I(); }
    static int Gold() { return Record().GetSoftCurrency(); }
    template <class Popup>
    static Popup& Top() {
        // Only to be called while the current menu is the popup asked for.
        return *CanvasManager::GetCurrentMenu().As<Popup>();
    }
};

// One way to leave a battle: the fight to open, the steps from the running fight to the exit, and
// the screen and logged result that must follow. The name also becomes the name of the test.
struct WayOut {
    const char* name;
    const char* battle;
    int match;
    std::string steps;
    const char* screen;
    const char* result;
};

// The order counts. Values up to Direct are those in which an interstitial can appear, and the
// position of a value gives the number of END_PLAY events expected by then.
enum class Ads { BehindLoadingPopup, Direct, NoFill, Offline };

// Has to stand above WaysOut: both are built at start-up in the order they are written, and the
// table copies this text.
const std::string Leave = "tap PauseButton; wait 0.5; tap ButtonExit";
// A later match goes back to the menu of its own mode, while the three first matches at the end
// land on the main menu whatever was played. The remove-ads test takes the first three rows by
// index, so new rows belong after them.
const WayOut WaysOut[] = {
    {"VersusWin", "VERSUS 0 1", 2, fmt::format("{}; wait 3; tap ButtonNormal; {}", WinVersus, Collect), "ChooseFighter",
     "win"},
    {"VersusLoss", "VERSUS 0 1", 2, fmt::format("{}; wait 3; back", Lose), "ChooseFighter", "lose"},
    {"TrainingQuit", "TRAINING 0 1", 2, Leave, "ChooseFighter", "exit"},
    {"SurvivalLoss", "SURVIVAL 0 1", 2, fmt::format("{}; wait 3; tap ButtonMenu", Lose), "ChooseFighter", "lose"},
    {"StoryWin", "STORY 0 1", 2, fmt::format("{}; wait 3; tap ExitButton; {}", WinStory, Collect), "StoryModeMenu_New",
     "win"},
    {"StoryLoss", "STORY 0 1", 2, fmt::format("{}; wait 4", Lose), "StoryModeMenu_New", "lose"},
    {"StoryQuit", "STORY 0 1", 2, Leave, "StoryModeMenu_New", "exit"},
    {"TournamentWin", "TOURNAMENT 0 1", 2, "set p2.hp 0; wait 3", "TournamentMenu", "win"},
    {"TournamentLoss", "TOURNAMENT 0 1", 2, fmt::format("{}; wait 4", Lose), "TournamentMenu", "lose"},
    {"TournamentQuit", "TOURNAMENT 0 1", 2, Leave + "; wait 0.2; tap ButtonYes", "TournamentMenu", "exit"},
    {"FirstWin", "STORY 0 1", 1, fmt::format("{}; tap ClaimButton; {}", WinStory, Collect), "MainMenu", "win"},
    {"FirstLoss", "VERSUS 0 1", 1, fmt::format("{}; wait 4", Lose), "MainMenu", "lose"},
    {"FirstQuit", "VERSUS 0 1", 1, Leave, "MainMenu", "exit"},
};

class BattleExits : public BattleResults, public testing::WithParamInterface<int> {};

TEST_P(BattleExits, LandOnTheRightScreenWithTheClockRunning) {
    const WayOut& way = WaysOut[GetParam()];
    for (const Ads ads : {Ads::BehindLoadingPopup, Ads::Direct, Ads::NoFill, Ads::Offline}) {
        SCOPED_TRACE(EnumName(ads));
        Restart();
        if (ads == Ads::NoFill) Do("ads none");
        if (ads == Ads::Offline) Do("network off");
        Fight(way.battle, way.match);
        // Keeps the rating request away, which would otherwise be due at a third win and could
        // cover the buttons that the steps tap. A winning row wins four times in this loop.
        Record().SetRateStatus(true);
        GameRemoteConfig::I().IsShowLoadingPopup = ads == Ads::BehindLoadingPopup;
        // Switched on here so that the check after the exit can show that leaving the battle
        // switches it off.
        Record().GainBooster(BoosterType::KI, 1);
        Record().UseBooster(BoosterType::KI);

        Do(way.steps);
        // The whole condition is evaluated before the question mark: one interstitial for a later
        // match that has ads to show, none for a first match, without fill or offline. This call
        // has to come before the checks below, as it also waits out the exit.
        EXPECT_EQ(CountAds(), way.match > 1 && ads <= Ads::Direct ? 1 : 0);
        EXPECT_EQ(State()["screens"].Items().at(0), way.screen);
        EXPECT_FALSE(IsOpen("BattleMenu") || IsOpen("Popup/LoadingPopup"));
        EXPECT_FALSE(BattleManager::IsInstanceValid());
        EXPECT_FALSE(Session::I().IsUnloadScene);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(Time::TargetFrameRate(), GlobalInfo::MaxFPS_Menu);
        EXPECT_FALSE(Record().IsBoosterEnabled(BoosterType::KI));
        // A first match leaves the mode at STORY even if it was fought as VERSUS. For later
        // matches the mode is not checked.
        EXPECT_TRUE(way.match > 1 || Record().CurrentGameMode() == GameMode::STORY);
        // The offline case is the last and stops here, since the events are not looked for without
        // a network.
        if (ads == Ads::Offline) continue;
        const std::vector<Json> ends = LoggedEvents(data, "END_PLAY");
        // The log lives on through the restarts and gains one event per case. Direct has the value
        // 1, so two events are expected by then, and the last one belongs to this case.
        ASSERT_EQ(ends.size(), size_t(ads) + 1);
        EXPECT_EQ(ends.back()["params"]["EndPlay_result"].AsString(), way.result);
    }
}

// The parameter is an index into WaysOut, so a new row becomes a new test without a change here.
// GoogleTest needs the names to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(EveryWay, BattleExits, testing::Range(0, int(std::size(WaysOut))),
                         [](const auto& each) { return WaysOut[each.param].name; });

// The round without the purchase has to run first, because nothing in the loop takes a purchase
// back.
TEST_F(BattleResults, ABuyerOfTheRemoveAdsOfferMeetsNeitherAnInterstitialNorTheBanner) {
    // The purchase is saved, so it outlives the restarts.
    for (const bool bought : {false, true})
        for (const WayOut& way : {WaysOut[0], WaysOut[1], WaysOut[2]}) {
            SCOPED_TRACE(fmt::format("{} {}", way.name, bought));
            Restart();
            Fight(way.battle);
            Record().SetRateStatus(true);
            // Bought while the fight is on, so it already has to count at the exit of this same
            // battle.
            if (bought) GameIAP::I().ExternalPurchaseRemoveAdsOffer();
            Do(way.steps);
            EXPECT_EQ(CountAds(), bought ? 0 : 1);
            EXPECT_EQ(State()["screens"].Items().at(0), way.screen);
            EXPECT_EQ(CanPress("AdBanner"), !bought);
        }
}

TEST_F(BattleResults, QuittingATournamentAsksFirstAndLosesTheMatch) {
    Fight("TOURNAMENT 0 1");
    // Answering no leads back to the pause popup with the round unchanged, which is why the next
    // steps can tap ButtonExit at once.
    Do(Leave + "; wait 0.2; tap ButtonNo; wait 0.2");
    EXPECT_EQ(TopScreen(), "Popup/PausePopup");
    EXPECT_EQ(TournamentManager::I().CurrentRound(), 0);
    Do("tap ButtonExit; wait 0.2; tap ButtonYes");
    EXPECT_TRUE(TournamentManager::I().IsTournamentEnded());
    EXPECT_FALSE(TournamentManager::I().CanClaimReward());
}

TEST_F(BattleResults, ARewardIsGrantedOnceHoweverTheButtonsArePressed) {
    for (const bool isStory : {false, true}) {
        Restart();
        Fight(isStory ? "STORY 0 1" : "VERSUS 0 1");
        // Read before the win, so that whatever the win pays, at whichever moment, shows up in the
        // difference.
        const int gold = Gold();
        Do(isStory ? WinStory : WinVersus);
        // The amount shown to the player is the one that has to be paid.
        const int reward = std::stoi(Top<ResultPopup>().Obj().FindDeep("Amount")->GetComponent<Text>()->GetText());
        GameRemoteConfig::I().IsAdsTimeCounter = false;
        // Gathered before the first press, so that closing the popup cannot shorten the list.
        const auto buttons = Top<ResultPopup>().Obj().GetComponentsInChildren<Button>(Search::All);
        Top<ResultPopup>().Obj().FindDeep(isStory ? "ExitButton" : "ButtonNormal")->GetComponent<Button>()->Press();
        // After the claim each button found is pressed twice more. None of these presses may start
        // an ad, open a second reward popup or pay again.
        for (int round = 0; round < 2; ++round)
            for (const Ref<Button>& button : buttons) button->Press();
        EXPECT_FALSE(World::I().IsSuspended());
        Do(Collect);
        EXPECT_FALSE(IsOpen("Popup/RewardPopup"));
        EXPECT_EQ(Gold(), gold + reward);
    }
}

TEST_F(BattleResults, OnlyAFinishedAdMultipliesTheRewardAndItSparesTheInterstitial) {
    Fight("VERSUS 0 1");
    Record().SetDifficulty(GameMode::VERSUS, GameDifficult::MEDIUM);
    // A versus win at MEDIUM pays 80, and the finished ad multiplies that. The difficulty is set
    // during the fight, before the win reads it.
    const int expected = Gold() + 80 * GlobalInfo::ADSDoubleReward();
    Do(WinVersus);
    // The way out without an ad is not open at first; the steps in WaysOut wait 3 seconds before
    // they tap it.
    EXPECT_FALSE(CanPress("ButtonNormal"));
    Do("tap ButtonAds");
    AwaitAd();
    // Closed too early, the ad earns nothing and the popup stays, ready for a second try.
    Do("wait 0.5; tap AdClose; wait 5");
    EXPECT_EQ(TopScreen(), "Popup/WinPopup");

    Do("tap ButtonAds");
    WatchAdThrough();
    Do(Collect);
    EXPECT_EQ(CountAds(), 0);
    EXPECT_EQ(Gold(), expected);
    EXPECT_TRUE(DailyTaskManager::I().GetIsWasWV());
}

TEST_F(BattleResults, StarsFollowTheHealthLeftAndTheBestAreKept) {
    // One star below 33 percent, two from 33, three from 66. The best result stands in the middle,
    // so the 33 percent win after it shows that a worse one does not lower the saved rank.
    for (const auto& [percent, stars] : {std::pair{32, 1}, {66, 3}, {33, 2}}) {
        Fight("STORY 0 1");
        // Pins each round to the first stage, since the first win has moved the story progress on.
        Session::I().CurrentMission = GlobalInfo::I().GetConfigStoryMode().Data[0];
        Record().SetRateStatus(true);
        // Rounds up so that the health never falls short of the percentage. With a maximum of 110,
        // 33 percent is 36.3; 36 would be only 32.7 percent, so 37 is set.
        Player().SetHP((Player().maxHP * percent + 99) / 100);
        Do(fmt::format("{}; wait 3; tap ExitButton; {}", WinStory, Collect));
        // The number does not matter here; the call sees the exit and its ad through before the
        // next fight.
        CountAds();
        EXPECT_EQ(Session::I().MissionStar, stars);
    }
    EXPECT_EQ(Record().GetStoryMissionRank(0), 3);
    EXPECT_EQ(Record().GetStoryModeProgress(), 1);
    // Three wins post three scores, but only the first one moves the story on.
    EXPECT_EQ(Events("level_up").size(), 1u);
    EXPECT_EQ(Events("post_score").size(), 3u);
}

// Ended at the popup, the game keeps the stage won and its plain reward, and the stage pays its first win once.
TEST_F(BattleResults, AStoryWinOutlivesTheGameEndingAtItsPopup) {
    // What the first stage pays without an ad: 50 for its first win and 20 for a win after that.
    constexpr int FirstWin = 50, Replay = 20;
    const auto shownReward = [this] {
        return std::stoi(Top<WinStoryPopup>().Obj().FindDeep("Amount")->GetComponent<Text>()->GetText());
    };
    for (const bool killed : {true, false}) {
        SCOPED_TRACE(killed ? "killed at the popup" : "closed after the claim");
        // The game is closed before its data is deleted, so that the second round begins with an
        // empty save and nothing of the first is written back.
        Quit();
        std::filesystem::remove_all(data.Path());
        FightStage(0);
        Record().SetRateStatus(true);
        Do(WinStory);
        EXPECT_EQ(shownReward(), FirstWin);
        if (killed) {
            // No button has been pressed yet, so the progress and the gold found after the next
            // start must have been saved by the time the popup was up.
            Kill();
        } else {
            // Stops with the reward popup still open. The claim has been made by then, and the
            // next start must not pay the 50 again.
            Do("wait 3; tap ExitButton; until Popup/RewardPopup 3");
            Restart();
        }
        Do("until MainMenu");
        EXPECT_EQ(Record().GetStoryModeProgress(), 1);
        EXPECT_EQ(Record().GetStoryMissionRank(0), 3);
        EXPECT_EQ(Gold(), FirstWin);

        FightStage(0);
        // Back to the stage that this save has already won, which now pays 20 instead of 50.
        Session::I().CurrentMission = GlobalInfo::I().GetConfigStoryMode().Data[0];
        Do(WinStory);
        EXPECT_EQ(shownReward(), Replay);
    }
}

TEST_F(BattleResults, AnEarlyBossJoinsForNothingAndALaterOneOnlyForAnAd) {
    FightStage(5);
    // The boss of stage 5 joins through the plain claim, with no ad on the way.
    Do(fmt::format("{}; tap ClaimButton; {}", WinStory, Collect));
    EXPECT_TRUE(Record().IsUnlockedFighter(2));

    Restart();
    FightStage(11);
    Do(WinStory);
    // At stage 11 there is no free claim, and the exit without the ad opens only after a wait.
    // Taking it gives up the fighter but not the progress, which goes from 11 to 12.
    EXPECT_FALSE(CanPress("ClaimButton") || CanPress("ExitButton"));
    Do("wait 3; tap ExitButton; wait 0.5");
    EXPECT_FALSE(Record().IsUnlockedFighter(6));
    EXPECT_EQ(Record().GetStoryModeProgress(), 12);

    Restart();
    FightStage(17);
    Record().SetRateStatus(true);
    Do(fmt::format("{}; tap AdsButton", WinStory));
    WatchAdThrough();
    EXPECT_TRUE(Record().IsUnlockedFighter(9));
}

TEST_F(BattleResults, OneWinIsDoubledWithoutAnAd) {
    data.Write("remote_config.json", R"({"show_button_reward_no_ads_first_match": "status;On"})");
    FightStage(0);
    const int gold = Gold();
    Do(fmt::format("{}; tap NoAdsButton; {}", WinStory, Collect));
    // The 50 of the first stage, doubled. The next win offers the doubling only for an ad, as the
    // free one has been used.
    EXPECT_EQ(Gold(), gold + 100);
    CountAds();
    FightStage(1);
    Do(WinStory);
    EXPECT_TRUE(CanPress("AdsButton"));
    EXPECT_FALSE(CanPress("NoAdsButton"));
}

TEST_F(BattleResults, ARewardThatCannotBeShownStillSavesTheStoryAndLeaves) {
    FightStage(0);
    // Swapped in during the fight for a reward that the popup cannot show. The steps tap nothing
    // after the win, so the game has to save the stage and reach the story menu by itself.
    Session::I().CurrentMission.Reward = {RewardType::HPBOOST, 1};
    Do("set p2.hp 0; until StoryModeMenu_New");
    EXPECT_EQ(Record().GetStoryModeProgress(), 1);
}

TEST_F(BattleResults, TheNextStageHandlerAsksAboutAnAdAndFightsOn) {
    FightStage(0);
    const int expected = Gold() + 50 * GlobalInfo::ADSDoubleReward();
    Do(WinStory);
    // The handler is called directly and not through a tap. It asks first, so ButtonYes has to be
    // pressed before the ad starts.
    Top<WinStoryPopup>().OnNextClicked();
    Do("wait 0.5; tap ButtonYes");
    WatchAdThrough();
    Do(Collect);
    AwaitFight();
    EXPECT_EQ(Gold(), expected);
    EXPECT_EQ(Session::I().CurrentMission.MissionID, 1);
    // The next fight must be the only screen left, with no result popup or menu beneath it.
    EXPECT_EQ(State()["screens"].Items().size(), 1u);
}

TEST_F(BattleResults, OneReviveIsEarnedByAFinishedAd) {
    Fight("VERSUS 0 1");
    Do(fmt::format("{}; tap ButtonReborn", Lose));
    AwaitAd();
    // An ad closed early earns no revive: the fighter stays dead and the popup stays open for
    // another try.
    Do("wait 0.5; tap AdClose; wait 3");
    EXPECT_TRUE(Player().isDead());
    EXPECT_EQ(TopScreen(), "Popup/LosePopup");

    Do("tap ButtonReborn");
    WatchAdThrough();
    Await([&] { return CanPress("PauseButton"); });
    EXPECT_EQ(Player().HP(), Player().maxHP / 2);
    // The fight goes on after the revive, long enough for the damage to grow once more.
    Await([&] { return Shows("DAMAGE UP!"); }, 20);

    Do(Lose);
    // The second loss offers no revive and leaves for the fighter choice without a tap.
    EXPECT_FALSE(CanPress("ButtonReborn"));
    EXPECT_TRUE(Shows("YOU LOSE"));
    Do("until ChooseFighter 3");
}

TEST_F(BattleResults, TheCountdownRunsOnWithoutAnAdAndCanBeHurried) {
    Do("ads none");
    Fight("VERSUS 0 1");
    Do(fmt::format("{}; back; tap ButtonReborn02; wait 0.3", Lose));
    EXPECT_TRUE(Shows("No Reward Ads"));
    // Two taps do not bring the countdown to its end and the third does, which is when ButtonMenu
    // can be pressed.
    Do("tap ButtonOk; tap ButtonButtonFastForward; tap ButtonButtonFastForward");
    EXPECT_FALSE(CanPress("ButtonMenu"));
    Do("tap ButtonButtonFastForward; wait 0.1");
    EXPECT_TRUE(CanPress("ButtonMenu"));
    Do("wait 1.6");
    // Nothing was tapped during the wait, so the popup has begun to leave on its own.
    EXPECT_TRUE(Session::I().IsUnloadScene);
}

// What it has beaten waits in the save from each loss, until a revive takes the loss back.
TEST_F(BattleResults, ASurvivalLossIsPaidOnlyIfNoReviveFollows) {
    Fight("SURVIVAL 0 1");
    Do("set p2.hp 0; wait 2; set p1.hp 0; until Popup/LosePopup 10");
    ASSERT_EQ(Record().PendingRewards().size(), 1u);
    EXPECT_EQ(Record().PendingRewards()[0].Reason, "survival_normal");
    // Called directly, without the ad. It must remove the entry, or the run would be paid although
    // it goes on.
    Battle().Reborn();
    EXPECT_TRUE(Record().PendingRewards().empty());
}

// The first match leaves for the main menu without the win popup, which pays what was won plain.
TEST_F(BattleResults, AFirstMatchOfSurvivalPaysWhatItBeatOnTheMainMenu) {
    Fight("SURVIVAL 0 1", 1);
    const int gold = Gold();
    Do("set p2.hp 0; wait 2; set p1.hp 0; until Popup/LosePopup 10; until MainMenu 15; until Popup/RewardPopup 5");
    EXPECT_GT(Gold(), gold);
    EXPECT_TRUE(Record().PendingRewards().empty());
}

TEST_F(BattleResults, ASurvivalRunThatBeatSomeonePaysOutWhenItIsLost) {
    for (const bool revived : {false, true}) {
        Restart();
        Fight("SURVIVAL 0 1");
        // Stands for a revive already used. The loss then opens the win popup at once, while
        // otherwise the lose popup comes first and gives way to it when its time is up.
        Battle().CanReborn = !revived;
        const int gold = Gold();
        Do("set p2.hp 0; wait 2; set p1.hp 0");
        Await([&] { return IsOpen("Popup/LosePopup") || IsOpen("Popup/WinPopup"); }, 10);
        EXPECT_EQ(IsOpen("Popup/WinPopup"), revived);
        Do("until Popup/WinPopup 6; wait 3.2; back");
        EXPECT_GT(Gold(), gold);
    }
    const RewardData gold(RewardType::ZENIE, 100);
    // For a base of 100, a second argument of 3 or 2 gives four times the base, 1 the base itself
    // and 0 half of it. A reward in diamonds gives 0 whatever the count.
    EXPECT_EQ(WinPopup::GetZenieReward_Survival(gold, 3, 1), 400);
    EXPECT_EQ(WinPopup::GetZenieReward_Survival(gold, 2, 1), 400);
    EXPECT_EQ(WinPopup::GetZenieReward_Survival(gold, 1, 1), 100);
    EXPECT_EQ(WinPopup::GetZenieReward_Survival(gold, 0, 1), 50);
    EXPECT_EQ(WinPopup::GetZenieReward_Survival({RewardType::DIAMOND, 100}, 3, 1), 0);
}

TEST_F(BattleResults, ARatingIsAskedForAtEveryThirdWinUntilItIsGiven) {
    data.Write("settings.json", R"({"store_page_url": "http://127.0.0.1/store", "application_id": "ink"})");
    for (const auto& [win, answer] : {std::pair{2, ""}, {3, "back"}, {6, "tap ButtonYes"}, {9, ""}}) {
        // Raises the count to one short of the wanted win, so that the fight itself makes it. For
        // 6 the count goes from 3 to 5 before the battle is won. Only a row with an answer expects
        // the popup: 3 puts it off, 6 accepts, and 9 is no longer asked.
        Fight("VERSUS 0 1");
        while (Record().GetWinCount() < win - 1) Record().WinBattle();
        Do(WinVersus);
        EXPECT_EQ(IsOpen("Popup/RatePopup"), *answer != 0) << win;
        if (*answer) Do(answer);
    }
    // Opened exactly once, by the yes at the sixth win, with the application id added to the
    // configured page.
    EXPECT_THAT(Game().device.opened, testing::ElementsAre("http://127.0.0.1/store?id=ink"));
}

TEST_F(BattleResults, ATrialFighterIsOfferedAfterAWinUnlessAPackSellsIt) {
    Fight("VERSUS 2 1");
    // Marks the running fight as a trial, so the win offers the fighter for sale before the usual
    // message popup.
    DailyTaskManager::I().UseFreeTry();
    Do(WinVersus);
    EXPECT_EQ(TopScreen(), "Popup/BuyFighterPopup");
    Do("wait 3; back; until Popup/FighterMessagePopup 1");

    Fight("VERSUS 3 1");
    Do(WinVersus);
    EXPECT_EQ(TopScreen(), "Popup/FighterMessagePopup");
}

TEST_F(BattleResults, ALossSuggestsFightersThatAreNoWeakerButNotAfterATrial) {
    Arrive();
    const auto suggested = [](int chosen) {
        Record().SetLastSelectFighter(std::array{chosen});
        std::vector<std::string> names;
        for (const ConfigFighterRecord* fighter : FighterOffers::Suggestions()) names.push_back(fighter->name);
        return names;
    };
    EXPECT_THAT(suggested(NoFighter), testing::ElementsAre("Moth", "Cinder", "Pike"));
    Record().UnlockFighter(4, FighterUnlockReason::REWARD, "test");
    EXPECT_THAT(suggested(21), testing::ElementsAre("Anvil", "Fang", "Mortar"));

    // The flag holds back one call only. The first opens nothing and uses the flag up, so the
    // second opens the popup although the test resets nothing in between.
    Session::I().IsFreeTryFighter = true;
    FighterOffers::ShowSuggestCharacter();
    EXPECT_FALSE(IsOpen(GlobalInfo::UIPopupSuggestCharacter()));
    FighterOffers::ShowSuggestCharacter();
    EXPECT_TRUE(IsOpen(GlobalInfo::UIPopupSuggestCharacter()));
}

}  // namespace
