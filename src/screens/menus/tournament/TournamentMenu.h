// Draws the running tournament's bracket and leads on: to the next match, the champion's prize or another try.
#pragma once

#include "framework/ui/BaseUIMenu.h"

class Button;
class Image;
class Text;
class TournamentCharacterItem;

class TournamentMenu : public BaseUIMenu {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void Init(const ScreenParams& initParams) override;
    void HandleSafeChoice() override;

    void UpdateUI();

    // In the order of the first round, so the player's is the first.
    std::vector<Ref<TournamentCharacterItem>> FighterItems;
    // Every image below it is a line or the icon of a match.
    Ref<Object> Lines;
    Ref<Button> BackButton, NextButton, ReplayButton, ClaimButton, QuitButton;
    Ref<Object> GoldCup, Champion, EventTag;
    Ref<Image> ChampionBackgroundAvatar, ChampionAvatar;
    Ref<Text> RoundText, RewardAmount;

private:
    void PaintBracket();
    void PaintChampion();
    void Next();
    void BackToPreviousMenu();
    void FinishTournament();
    void Replay();
};
