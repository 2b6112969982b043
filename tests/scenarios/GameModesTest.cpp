/*
 * Plays the game's modes through their menus by scripted taps, and checks both what the screens
 * show and what the player data holds. The tournament tests work in stages: EnterTournament opens
 * the bracket, then OpenBoosters, StartMatch and AwaitBracket lead through one battle and back to
 * it. Between matches the bracket is read in two ways, as the state kept by TournamentManager and
 * as the cards and icons on screen. The readings from the screen need the bracket to be open.
 */
#include "app/GlobalInfo.h"
#include "battle/BattleManager.h"
#include "battle/fighter/BaseCharacter.h"
#include "data/modes/TournamentManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "screens/menus/modes/CheatNPCPopup.h"
#include "screens/menus/tournament/TournamentCharacterItem.h"
#include "screens/menus/tournament/TournamentMenu.h"
#include "support/RewardScenario.h"

namespace {

class GameModesTest : public RewardScenario {
protected:
    void OpenModes() {
        Start();
        SwitchTournamentOff();
        // Losing the very first match has a way out of its own.
        GameData::I().StartBattle();
        Do("ads none; tap StartButton; until GameModeMenu 1; wait 0.5");
    }
    void EnterTournament() {
        OpenModes();
        Do("tap TournamentButton; tap NextButton; until ChooseFighter 1; wait 0.5; tap FightButton");
        Do("until TournamentMenu 1; wait 0.5");
    }
    void OpenBoosters() { Do("tap NextButton; until Popup/BoosterPopup 1; wait 0.5"); }
    void StartMatch() { Do("tap NextButton; until BattleMenu"); }
    // Closes the offers that follow a match.
    void AwaitBracket() {
        Do("until TournamentMenu 90; wait 1");
        // Stops as soon as the bracket is on top, because one more back would act on the bracket
        // itself. The limit of three keeps a window that will not close from looping here.
        for (int i = 0; i < 3 && TopScreen() != "TournamentMenu"; ++i) Do("back; wait 1");
    }

    static const TournamentManager& Tournament() { return TournamentManager::I(); }
    // The search result is dereferenced unchecked, so the bracket must be in the world when this
    // is called.
    static const TournamentMenu& Bracket() { return *World::Find<TournamentMenu>(); }
    static int CardsOut() {
        return int(std::ranges::count_if(Bracket().FighterItems,
                                         [](const auto& card) { return card->LostImage->IsActiveSelf(); }));
    }
    // The icons of the four matches on the player's way to the final, as indices of their pictures.
    static std::vector<int> PlayersMatches() {
        const auto& pictures = GlobalInfo::I().TournamentNodeStatus;
        std::vector<int> icons;
        // Climbs from the first fighter's line through its parents, so the icons come in the order
        // of play, with the final last. Parents without an icon are passed over. Going by the
        // values the tests expect, 0 is a match still ahead, 1 is one that has been reached and 2
        // is one that was lost.
        for (Ref<Object> line = Bracket().FighterItems[0]->StartLine->Obj(); line; line = line->Parent())
            if (const Ref<Object> icon = line->FindChild(TournamentCharacterItem::IconName))
                icons.push_back(
                    int(std::ranges::find(pictures, icon->GetComponent<Image>()->sprite) - pictures.begin()));
        return icons;
    }
};

TEST_F(GameModesTest, TheDifficultyCyclesAndIsSavedOnlyByGoingOn) {
    OpenModes();
    Do("tap TrainingButton");
    EXPECT_FALSE(CanPress("DifficultButton") || Shows("REWARD"));
    Do("tap StoryButton");
    EXPECT_TRUE(Shows("STORY MODE") && Shows("???"));
    EXPECT_FALSE(CanPress("DifficultButton"));

    Do("tap VersusButton");
    // The mode starts on EASY, so four taps go once round and one further. They end on MEDIUM,
    // which differs from the saved value and so tells a shown choice from a saved one.
    for (const auto& [name, gold] : {std::pair{"MEDIUM", "80"}, {"HARD", "150"}, {"EASY", "40"}, {"MEDIUM", "80"}}) {
        Do("tap DifficultButton");
        EXPECT_TRUE(Shows(fmt::format("Difficulty : {}", name)) && Shows(gold)) << name;
    }
    Do("wait 0.5; back; until MainMenu 1; wait 0.5");
    EXPECT_EQ(GameData::I().GetDifficulty(GameMode::VERSUS), GameDifficult::EASY);
    // DifficultButton is not touched on this visit: the MEDIUM that NextButton saves is the choice
    // left over from the visit before.
    Do("tap StartButton; wait 0.5; tap NextButton");
    EXPECT_EQ(GameData::I().CurrentGameMode(), GameMode::VERSUS);
    EXPECT_EQ(GameData::I().GetDifficulty(GameMode::VERSUS), GameDifficult::MEDIUM);
}

TEST_F(GameModesTest, TheTournamentFightersCardLeadsToTheModeSelection) {
    Start();
    Do("tap ShopButton; wait 1; tap Crown/BuyButton; wait 0.5; tap ButtonYes; wait 0.5");
    EXPECT_EQ(TopScreen(), "GameModeMenu");
    EXPECT_TRUE(Shows("TOURNAMENT MODE") && Shows("Difficulty : HARD"));
}

TEST_F(GameModesTest, VersusIsPlayedFromTheModeSelection) {
    OpenModes();
    Do("tap VersusButton; tap NextButton; wait 0.5; tap FightButton; until BattleMenu");
    Do("set p2.hp 1; fight 60; until Popup/WinPopup; wait 4; tap ButtonNormal");
    // The same 40 that the difficulty test sees offered for EASY, on top of a purse that starts
    // empty.
    EXPECT_EQ(Gold(), 40);
}

TEST_F(GameModesTest, TrainingIsPlayedFromTheModeSelection) {
    OpenModes();
    Do("tap TrainingButton; tap NextButton; wait 0.5; tap FightButton; until BattleMenu; fight 12");
    EXPECT_EQ(GameData::I().CurrentGameMode(), GameMode::TRAINING);
    EXPECT_EQ(BattleManager::I().Player().HP(), BattleManager::I().Player().maxHP);
    EXPECT_LT(BattleManager::I().Npc().HP(), BattleManager::I().Npc().maxHP);
}

TEST_F(GameModesTest, ATournamentIsWonWithABoosterAndARestartMidway) {
    EnterTournament();
    EXPECT_EQ(CardsOut(), 0);
    // Granted before the count is taken, so that there is one to use and the count has to end
    // exactly one lower.
    GameData::I().GainBooster(BoosterType::HP, 1);
    const int boosters = GameData::I().GetBoosterNum(BoosterType::HP);
    for (int round = 0; round < TournamentManager::ChampionRound; ++round) {
        if (round == 2) {
            // Read before the restart, to be compared with what the next start restores.
            const std::vector<int> semiFinalists = Tournament().GetRoundFighters(2);
            Restart();
            OpenModes();
            // A running tournament leads from NextButton straight to the bracket, without choosing
            // the mode or a fighter again.
            Do("tap NextButton; until TournamentMenu 1; wait 0.5");
            EXPECT_EQ(Tournament().GetRoundFighters(2), semiFinalists);
            EXPECT_EQ(PlayersMatches(), (std::vector{1, 1, 1, 0}));
        }
        // Taken before the match, because the win moves the tournament on to the next opponent.
        const int opponent = Tournament().GetOpponent().value();
        OpenBoosters();
        if (round == 1) Do("tap HP/UseButton");
        StartMatch();
        Do("wait 3");
        EXPECT_EQ(State()["battle"]["p2"]["id"], opponent);
        BaseCharacter& player = BattleManager::I().Player();
        // An equality of two conditions: the extra health must be there in the round that used the
        // booster, and must be absent in the others.
        EXPECT_EQ(player.maxHP > player.currentPowerData().maxHP, round == 1);
        Do("set p2.hp 1; fight 60");
        AwaitBracket();
        // Half of those left go out each round. With 16 fighters, 8 >> round gives 8, 4, 2 and 1
        // still in, so 8, 12, 14 and 15 cards are out.
        EXPECT_EQ(CardsOut(), 16 - (8 >> round));
    }
    EXPECT_EQ(GameData::I().GetBoosterNum(BoosterType::HP), boosters - 1);
    EXPECT_FALSE(CanPress("NextButton") || CanPress("QuitButton"));

    // Read after the last match, so that the difference below is the prize alone.
    const int gold = Gold();
    Do("tap ClaimButton; wait 3.5; tap ButtonNo");
    CloseReward();
    EXPECT_EQ(Gold(), gold + 300);
    EXPECT_EQ(TopScreen(), "GameModeMenu");
    EXPECT_FALSE(Tournament().IsInTournament());
}

TEST_F(GameModesTest, ALostTournamentIsPlayedOutAndCanBeReplayedOrQuit) {
    EnterTournament();
    OpenBoosters();
    StartMatch();
    // No fight command follows, so the player stands idle at one health until the opponent ends
    // the match.
    Do("set p1.hp 1");
    AwaitBracket();
    // The rounds go on without the player until one champion is left: 16 - 1.
    EXPECT_EQ(CardsOut(), 15);
    EXPECT_EQ(PlayersMatches()[0], 2);
    EXPECT_FALSE(CanPress("NextButton") || CanPress("ClaimButton") || CanPress("BackButton"));

    Do("tap ReplayButton; until ChooseFighter 1; wait 0.5; tap FightButton; until TournamentMenu 1; wait 0.5");
    EXPECT_EQ(CardsOut(), 0);
    EXPECT_EQ(PlayersMatches(), (std::vector{1, 0, 0, 0}));

    // Reports a defeat without a battle. The open bracket is then left and entered again, and
    // going back from the lost one is what ends the tournament.
    TournamentManager::I().OnMatchResult(false);
    Do("back; wait 0.5; tap NextButton; until TournamentMenu 1; wait 0.5; back; until GameModeMenu 1");
    EXPECT_FALSE(Tournament().IsInTournament());
    EXPECT_EQ(Gold(), 0);
}

TEST_F(GameModesTest, ARunningTournamentMustBeQuitToChangeItsDifficulty) {
    EnterTournament();
    Do("tap BackButton; until GameModeMenu 1; wait 0.5; tap DifficultButton; wait 0.5; tap ButtonNo");
    EXPECT_TRUE(Tournament().IsInTournament());
    // Agreeing ends the tournament and changes the difficulty at once. The next tap then goes on
    // to MEDIUM without a question.
    Do("tap DifficultButton; wait 0.5; tap ButtonYes");
    EXPECT_FALSE(Tournament().IsInTournament());
    EXPECT_TRUE(Shows("Difficulty : EASY"));
    Do("tap DifficultButton");
    EXPECT_TRUE(Shows("Difficulty : MEDIUM"));
}

TEST_F(GameModesTest, TheTestersPickerChoosesTheOpponent) {
    OpenModes();
    EXPECT_FALSE(*CheatNPCPopup::sSelectCharacters);
    Do("open Popup/CheatNPCPopup; wait 0.5; tap Roster/Volt; tap BackButton");
    // Leaving by BackButton drops the tapped fighter: the list exists by now, but its first place
    // is still unfilled.
    EXPECT_EQ(CheatNPCPopup::sSelectCharacters->value()[0], NoFighter);
    Do("open Popup/CheatNPCPopup; wait 0.5; tap Roster/Reed; tap Slot; tap Roster/Volt; tap Roster/Tide; tap Map4");
    // Checked before OkButton, so the map counts from the tap on.
    EXPECT_EQ(*CheatNPCPopup::sSelectMap, 4);
    Do("tap OkButton; tap TrainingButton; tap NextButton; wait 0.5; tap FightButton; until BattleMenu; wait 3");
    EXPECT_EQ(State()["battle"]["p2"]["id"], 9);
}

TEST_F(GameModesTest, ThePolicyNoticeReportsItsOpeningAndClosing) {
    Start();
    Do("open Popup/PolicyPopup; wait 0.5");
    EXPECT_EQ(Events("ENTER_POLICY").size(), 1u);
    EXPECT_TRUE(Events("EXIT_POLICY").empty());
    Do("back; wait 0.2");
    EXPECT_EQ(TopScreen(), "MainMenu");
    EXPECT_EQ(Events("EXIT_POLICY").size(), 1u);
}

}  // namespace
