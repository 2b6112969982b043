/*
 * Follows the hand that guides a new player through the menus, from the daily gift to the next
 * story fight. One table, Chain, holds the steps in order and serves twice: FollowChain walks it
 * from the start, and the parameterised tests stop at each of its rows to skip, go back or quit.
 * Each way out is then judged by whether ReachAFight still gets into a battle. The saved step
 * number ties it together, as it says where the tutorial stands after a restart.
 */
#include "data/player/GameData.h"
#include "data/remote/GameRemoteConfig.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetProbe.h"
#include "screens/battle/tutorial/TutorialManager.h"
#include "support/NewPlayerScenario.h"

namespace {

using Step = eTutorialUIStep;

// A step of the chain: the button that it points at, and the touches that lead on to the next step.
struct Link {
    Step step;
    const char* button;
    const char* then;
    // While such a step lasts, its button and SkipButton are all that can be pressed.
    bool isForced = false;
};

void PrintTo(const Link& link, std::ostream* out) { *out << EnumName(link.step); }

// The order must be that of the tutorial itself, because FollowChain taps its way down from the
// first row. A row whose touches are "wait 0" needs nothing more, as the tap on its button already
// leads on.
constexpr Link Chain[] = {
    {Step::DailyGift, "PromoBonusButton", "tap ClaimCharButton; wait 1; tap CloseButton", true},
    {Step::Casino, "CasinoButton", "wait 0", true},
    {Step::CasinoSpin, "FreeButton", "wait 13; back; wait 1; tap CloseButton"},
    {Step::BackCasino, "BackButton", "wait 0"},
    {Step::StartFight, "StartButton", "wait 0", true},
    {Step::StoryFight, "NextButton", "wait 0"},
    {Step::StoryFightMiniMap, "NextFightButton", "wait 0"},
    {Step::ChooseFight, "FightButton", "until BattleMenu"},
};

class MenuTutorialTest : public NewPlayerScenario {
protected:
    static int Saved() { return GameData::I().GetTutorialStep(); }

    // The hand counts as pointing when its position lies within the button's rectangle. If either
    // is missing the answer is false, so a step without a hand fails instead of crashing.
    static bool PointsAt(const char* button) {
        const auto hands = WidgetProbe::FindAll("Hand0");
        const auto buttons = WidgetProbe::FindAll(button);
        return !hands.empty() && !buttons.empty() && RectTransform::Of(*buttons[0]).Contains(hands[0]->Position());
    }

    // Stops where the hand points at the button of `until`.
    void FollowChain(Step until = Step::None) {
        Do("returning 0");
        for (const Link& link : Chain) {
            SCOPED_TRACE(EnumName(link.step));
            Do("wait 0.5");
            // A failure here leaves this function but not the test that called it, which goes on
            // with its own checks.
            ASSERT_TRUE(PointsAt(link.button));
            if (link.isForced) {
                EXPECT_THAT(Pressables(), testing::UnorderedElementsAre(link.button, "SkipButton"));
            }
            // Returns before the tap, so the step is still open and not yet saved as done.
            if (link.step == until) return;
            Do(fmt::format("tap {}; wait 1", link.button));
            // Saved as soon as the button is tapped, before the touches that finish the step.
            EXPECT_EQ(Saved(), int(link.step) + 1);
            Do(link.then);
        }
    }

    // Skips whatever is in the way, from the main menu into a battle.
    void ReachAFight() {
        DeclineUpTo("MainMenu");
        // Several steps may follow one another, so it skips for as long as there is something to
        // skip.
        for (Do("wait 1.5"); CanPress("SkipButton"); Do("wait 0.5")) Do("tap SkipButton");
        Do("tap StartButton; wait 1; tap NextButton; wait 1; tap NextFightButton; wait 1; tap FightButton");
        DeclineUpTo("BattleMenu");
        EXPECT_FALSE(TutorialManager::OnTutorial());
    }
};

TEST_F(MenuTutorialTest, TheHandLeadsFromTheGiftToTheSecondFight) {
    FollowChain();
    EXPECT_FALSE(TutorialManager::OnTutorial());
    EXPECT_TRUE(WidgetProbe::FindAll("Hand0").empty());
}

TEST_F(MenuTutorialTest, WithoutTheMapsTournamentItLeadsThroughTheModeSelection) {
    Do("returning 4");
    GameRemoteConfig::I().IsUnlockTournament = false;
    Do("tap StartButton; wait 1");
    EXPECT_EQ(TopScreen(), "GameModeMenu");
    EXPECT_TRUE(PointsAt("NextButton"));
    Do("tap NextButton; wait 1");
    EXPECT_EQ(TopScreen(), "StoryModeMenu_New");
    EXPECT_TRUE(PointsAt("NextButton"));
}

TEST_F(MenuTutorialTest, TheTournamentIsSuggestedOnceItOpensAndAnyTouchEndsThat) {
    Do("returning 9");
    GameData::I().SetStoryModeProgress(3);
    Do("tap StartButton; wait 1");
    EXPECT_TRUE(PointsAt("TournamentButton"));
    // Touches another button than the one suggested: the suggestion ends all the same and is saved
    // as done.
    Do("tap NextButton; wait 1");
    EXPECT_FALSE(TutorialManager::OnTutorial());
    EXPECT_EQ(Saved(), 10);
}

TEST_F(MenuTutorialTest, TheFreeDoubleRewardIsTaughtWithoutSkippingTheChain) {
    // Written before the lessons start the game, so that the setting is there when it is read.
    data.Write("remote_config.json", R"({"show_button_reward_no_ads_first_match": "status;On"})");
    PlayLessons();
    WinFirstFight();
    EXPECT_THAT(Pressables(), testing::ElementsAre("NoAdsButton"));
    Do("tap NoAdsButton; wait 1; tap CloseButton");
    EXPECT_TRUE(GameData::I().IsDoneTutorialUI());
    EXPECT_NO_THROW(AwaitText("You have some rewards! Come and get it!"));
}

TEST_F(MenuTutorialTest, AStepWithoutItsButtonEndsAndIsNotOfferedAgain) {
    Do("returning 5");
    // Begins a step on the main menu, where its FightButton does not exist. It has to end by
    // itself and give the menu back.
    TutorialManager::I().StartUITutorial(Step::ChooseFight, {});
    Do("wait 1");
    EXPECT_FALSE(TutorialManager::OnTutorial());
    EXPECT_TRUE(CanPress("StartButton"));
    EXPECT_EQ(Saved(), 9);
}

class AtEachMenuStep : public MenuTutorialTest, public testing::WithParamInterface<Link> {};

TEST_P(AtEachMenuStep, SkippingOrGoingBackLeavesTheWayOpen) {
    FollowChain(GetParam().step);
    // The other steps lock nothing and have no SkipButton to press.
    if (GetParam().isForced) {
        Do("tap SkipButton");
        EXPECT_EQ(Saved(), int(GetParam().step) + 1);
        EXPECT_EQ(Events("TUTORIAL_SKIP").size(), 1u);
    }
    // The number of screens to leave depends on the step. The limit of five ends the loop if one
    // will not close, and ReachAFight then shows whether the way is open.
    for (int press = 0; press < 5 && TopScreen() != "MainMenu"; ++press) Do("back; wait 1");
    ReachAFight();
}

TEST_P(AtEachMenuStep, QuittingLeavesTheWayOpen) {
    FollowChain(GetParam().step);
    const int saved = Saved();
    Restart();
    Do("wait 0.5");
    // The step was not tapped yet, so a restart must neither lose it nor count it as done.
    EXPECT_EQ(Saved(), saved);
    ReachAFight();
}

INSTANTIATE_TEST_SUITE_P(MenuTutorialTest, AtEachMenuStep, testing::ValuesIn(Chain), testing::PrintToStringParamName());

}  // namespace
