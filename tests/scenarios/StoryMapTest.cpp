/*
 * Plays the story map through touches: progress is written straight into the player's record, the
 * map is opened, and its nodes, marker, popups and buttons are read back. Progress is the number
 * of stages won while mission IDs count from zero, so at progress 11 the next stage has ID 11 and
 * is labelled 12. Progress or ownership changed behind an open map reaches its nodes through
 * Revisit, which leaves the map and opens it again.
 */
#include "app/GameManager.h"
#include "app/GlobalInfo.h"
#include "app/Session.h"
#include "screens/menus/story/StoryModeMenu.h"
#include "screens/menus/story/StoryModeMissionItem.h"
#include "support/MenuScenario.h"

namespace {

class StoryMapTest : public MenuScenario {
protected:
    // The boss of stage 6.
    static constexpr int Cinder = 2;

    void OpenMap(int progress, std::string_view remote = {}) {
        Begin(remote);
        Player().SetStoryModeProgress(progress);
        Do("tap StartButton; wait 0.3");
    }
    void Revisit() { Do("wait 0.3; tap BackButton; tap StartButton; wait 0.3"); }
    static float XOf(std::string_view name) { return WidgetProbe::FindAll(name).at(0)->Position().x; }
    static float MarkerX() { return XOf("CurrentMissionIndicatorObj"); }
};

TEST_F(StoryMapTest, AStagePaysByWhetherItIsWonAndItsFighterOwned) {
    Begin();
    Player().SetStoryModeProgress(1);
    const RewardData gold{RewardType::ZENIE, 7}, alternative{RewardType::DIAMOND, 50};
    const RewardData owned{RewardType::CHARACTER, 0}, locked{RewardType::CHARACTER, Cinder};
    // With one stage won, stage 1 still pays its own gold and stage 0 pays the alternative. A boss
    // already beaten goes on paying its fighter while that fighter is locked. Once the fighter is
    // owned something else is paid: the alternative for the beaten boss, 150 diamonds for the
    // unbeaten one at stage 5.
    const struct {
        int stage;
        bool boss;
        RewardData reward, pays;
    } cases[] = {
        {1, false, gold, gold},
        {0, false, gold, alternative},
        {0, true, locked, locked},
        {0, true, owned, alternative},
        {5, true, owned, {RewardType::DIAMOND, 150}},
        {4, false, owned, GlobalInfo::I().GetConfigStoryMode().Data[1].Reward},
        {2, false, owned, alternative},
    };
    for (const auto& entry : cases) {
        StoryModeMission stage;
        stage.MissionID = entry.stage;
        stage.IsBoss = entry.boss;
        stage.Reward = entry.reward;
        stage.AlternativeReward = alternative;
        // The subtraction binds tighter than the shift, so this prints the index of the case.
        EXPECT_EQ(StoryModeMenu::GetMissionReward(stage), entry.pays) << "case " << &entry - cases;
    }
}

TEST_F(StoryMapTest, TheMapCentresOnTheNextStageAndLeadsIntoItsFight) {
    OpenMap(11);
    EXPECT_NEAR(XOf("Stage12"), 0, 1);
    EXPECT_NEAR(MarkerX(), 0, 1);
    // Stage 13 lies beyond the next stage, so touching it opens no popup.
    Do("tap Stage13");
    EXPECT_FALSE(IsShowing("MiniPopup"));
    Do("tap NextButton; wait 0.3");
    EXPECT_TRUE(Shows("STAGE 12"));
    Do("back; wait 0.3");
    EXPECT_TRUE(CanPress("NextButton"));
    Do("tap Stage12; wait 0.3; tap NextFightButton; tap Reed; tap FightButton; until BattleMenu");
    EXPECT_EQ(Session::I().CurrentMission.MissionID, 11);
    EXPECT_EQ(GameManager::I().P1FighterID[0], 1);
    EXPECT_EQ(GameManager::I().P2FighterID[0], 6);
}

TEST_F(StoryMapTest, ARemoteSwitchSkipsTheStagePopup) {
    // The remote value goes in as a bare pair, without braces around it.
    OpenMap(1, R"("story_remove_step": true)");
    Do("tap Stage1");
    EXPECT_EQ(TopScreen(), "ChooseFighter");
}

TEST_F(StoryMapTest, ABossIsAnnouncedWhileLockedAndOfferedForAnAdOnceBeaten) {
    OpenMap(0);
    Do("tap Stage6; wait 0.4");
    EXPECT_TRUE(Shows("Defeat Cinder\nto COLLECT hero in your team."));
    // Stage 6 now counts as won although its fighter was not collected, which is what raises the
    // notice. Stage 5 is won too but has no boss to claim.
    Player().SetStoryModeProgress(6);
    Do("back");
    Revisit();
    EXPECT_TRUE(IsShowing("Stage6/UnclaimedNotice"));
    EXPECT_FALSE(IsShowing("Stage5/UnclaimedNotice"));
    Do("tap Stage6; wait 0.4");
    WatchAdOf("ClaimButton");
    EXPECT_TRUE(Player().IsUnlockedFighter(Cinder));
    EXPECT_TRUE(IsShowing("Stage6/OwnedMark"));
    EXPECT_FALSE(IsShowing("Stage6/UnclaimedNotice"));
}

TEST_F(StoryMapTest, ABossThatThePlayerHasShowsItsDiamonds) {
    OpenMap(5);
    Unlock(Cinder);
    Revisit();
    EXPECT_TRUE(IsShowing("Stage6/IconDiamond"));
    EXPECT_FALSE(IsShowing("Stage6/BossPortrait"));
}

TEST_F(StoryMapTest, TheGateOpensOnceTheWorldIsWon) {
    // A world holds 36 stages, so at 35 one is missing and the gate refuses.
    OpenMap(35);
    Do("tap OpenGateButton; wait 0.4");
    EXPECT_TRUE(Shows("You must complete this World!"));
    Player().SetStoryModeProgress(36);
    Do("back");
    Revisit();
    EXPECT_NEAR(MarkerX(), XOf("OpenGateButton"), 1);
    Do("tap NextButton; wait 0.1");
    EXPECT_FALSE(IsShowing("World1"));
    EXPECT_NEAR(MarkerX(), XOf("Stage37"), 1);
}

TEST_F(StoryMapTest, AFinishedStoryStaysOnItsLastWorld) {
    // With all 72 stages won there is no next one to mark. Stage 71 still answers after
    // NextButton, so that touch has not left the last world.
    OpenMap(72);
    EXPECT_FALSE(IsShowing("CurrentMissionIndicatorObj"));
    Do("tap NextButton; tap Stage71; wait 0.3");
    EXPECT_TRUE(Shows("STAGE 71"));
    Do("tap CloseButton; tap OpenGateButton");
    EXPECT_EQ(TopScreen(), "Popup/MessageComingSoonPopup");
}

TEST_F(StoryMapTest, ANodesShortcutLeavesTheMapForTheTournament) {
    OpenMap(0);
    StoryModeMissionItem::GoToModeTournamentGame();
    // The dump lists the whole stack, so this also proves that the map is not left underneath.
    EXPECT_EQ(State()["screens"].Dump(), R"(["ChooseFighter"])");
    EXPECT_EQ(Player().CurrentGameMode(), GameMode::TOURNAMENT);
}

TEST_F(StoryMapTest, TheTournamentOpensAfterThreeStages) {
    OpenMap(2);
    Do("tap TournamentButton; wait 0.4");
    EXPECT_TRUE(Shows("Win Stage 3 to unlock Tournament."));
    // There is no Revisit here: the button has to look at the progress when it is touched.
    Player().SetStoryModeProgress(3);
    Do("back; wait 0.3; tap TournamentButton; tap Cinder");
    EXPECT_FALSE(IsShowing("FreeTry_FightButton"));
    EXPECT_FALSE(IsShowing("TrialImage"));
    Do("tap Kestrel; tap FightButton");
    EXPECT_EQ(State()["screens"].Dump(), R"(["TournamentMenu"])");
}

}  // namespace
