/*
 * Plays a new player's first session through the screen as one long script: lessons and a first
 * win, the guide's reward and wheel, a multiplied win, a revived loss and a bought fighter, then a
 * restart that must find the same record. The steps run in a fixed order, because each one starts
 * on the screen where the one before it stopped. A second, shorter test leaves the first fight and
 * expects the same guide message.
 */
#include "data/player/GameData.h"
#include "support/NewPlayerScenario.h"

namespace {

constexpr const char* StoryMap = "StoryModeMenu_New";
constexpr int Cinder = 2;

// The player's first quarter of an hour. It only ever touches the screen; the record is read, never written.
class NewPlayerTest : public NewPlayerScenario {
protected:
    static int Gold() { return GameData::I().GetSoftCurrency(); }
    void WatchTheAd() { Do("wait 6; tap AdClose; wait 1"); }

    void LearnAndWinTheFirstFight() {
        PlayLessons();
        WinFirstFight();
        Do("tap ClaimButton; wait 1; tap CloseButton");
        EXPECT_EQ(Gold(), 50);
    }

    void FollowTheGuideToTheStoryMap() {
        AwaitText("You have some rewards! Come and get it!");
        Do("tap PromoBonusButton; wait 1; tap ClaimCharButton; wait 1; tap CloseButton");
        EXPECT_EQ(Gold(), 200);

        AwaitText("Let try your luck at Lucky Spin!");
        Do("tap CasinoButton; wait 1; tap FreeButton; wait 12");
        DeclineUpTo("CasinoMenu");
        EXPECT_EQ(GameData::I().CasinoSpinTime(), 1);
        Do("tap BackButton");

        AwaitText("Let's go to Fight!");
        Do("tap StartButton; wait 1");
    }

    void EnterTheNextStage() {
        // The won and the lost stage both enter here and both end with DeclineUpTo(StoryMap), so
        // the second can start from the map where the first ended.
        Do("tap NextButton; wait 1; tap NextFightButton; wait 1; tap FightButton");
        DeclineUpTo("BattleMenu");
    }

    void WinAStageAndMultiplyItsReward() {
        const int before = Gold();
        EnterTheNextStage();
        Do("fight; until Popup/WinStoryPopup; wait 1; tap AdsButton");
        WatchTheAd();
        DeclineUpTo(StoryMap);
        EXPECT_EQ(Gold() - before, 4 * 55);
    }

    void LoseAStageDespiteARevive() {
        EnterTheNextStage();
        // The defeat popup comes twice: the first is answered with the revive and its ad, after
        // which the same battle goes on with health above zero, and the second is declined back to
        // the map.
        Do("until Popup/LosePopup 600; wait 1; tap ButtonReborn");
        WatchTheAd();
        EXPECT_EQ(TopScreen(), "BattleMenu");
        EXPECT_GT(State()["battle"]["p1"]["hp"].AsInt(), 0);
        Do("until Popup/LosePopup 600");
        DeclineUpTo(StoryMap);
    }

    void BuyAFighter() {
        const int before = Gold();
        Do("tap BackButton");
        DeclineUpTo("MainMenu");
        Do("tap FightersButton; wait 1; tap Cinder; wait 1; tap BuyButton; wait 1");
        DeclineUpTo("ChooseFighter");
        // Taken as before minus after, since gold is spent here: a price of 300 gives +300.
        EXPECT_EQ(before - Gold(), 300);
    }
};

TEST_F(NewPlayerTest, LearnsWinsLosesBuysAndFindsItAllAgainAfterARestart) {
    LearnAndWinTheFirstFight();
    FollowTheGuideToTheStoryMap();
    WinAStageAndMultiplyItsReward();
    LoseAStageDespiteARevive();
    BuyAFighter();
    EXPECT_TRUE(Events("TUTORIAL_SKIP").empty());
    // Kept from before the restart, so that the loop below compares the old run's record with what
    // the new run loaded.
    const Json record = State()["records"]["SaveGameData"];

    Restart();
    DeclineUpTo("MainMenu");
    for (const char* key : {"SoftCurrency", "HardCurrency", "StoryModeCompleteRank", "LostRecord"})
        EXPECT_EQ(State()["records"]["SaveGameData"][key].Dump(), record[key].Dump()) << key;
    EXPECT_TRUE(Shows(std::to_string(Gold())));
    EXPECT_EQ(GameData::I().GetStoryModeProgress(), 2);
    EXPECT_EQ(GameData::I().GetTutorialStep(), int(eTutorialUIStep::TournamentFight));
    EXPECT_TRUE(GameData::I().IsUnlockedFighter(Cinder));
    EXPECT_FALSE(CanPress("SkipButton") || CanPress("AdBanner"));
}

TEST_F(NewPlayerTest, LeavingTheFirstFightStillLeadsToTheGuide) {
    PlayLessons();
    Do("tap ButtonYes; wait 5; back; wait 1; tap ButtonExit");
    EXPECT_NO_THROW(AwaitText("You have some rewards! Come and get it!"));
}

}  // namespace
