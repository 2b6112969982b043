// The choice of a game mode and its difficulty, with a look at the reward. The choices stay on the screen between
// visits, and reach the player's record only when the player goes on.
#pragma once

#include <array>

#include "data/GameEnums.h"
#include "framework/ui/BaseUIMenu.h"

class Button;
class Image;
class Text;

class GameModeMenu : public BaseUIMenu {
public:
    // In the order of the buttons.
    static constexpr std::array OfferedModes{GameMode::STORY, GameMode::VERSUS, GameMode::TOURNAMENT,
                                             GameMode::TRAINING};

    void Fields(FieldList& fields) override;
    void Awake() override;
    void Init(const ScreenParams& initParams) override;
    void HandleSafeChoice() override;

    void SelectMode(GameMode mode);
    // For the selected mode.
    void ApplyDifficulty(GameDifficult difficulty);

    // Each has the children "On" and "Off", its selected and unselected look.
    std::vector<Ref<Button>> ModeButton;
    Ref<Button> DifficultButton, NextButton, BackButton;
    Ref<Text> ModeName, ModeDescription, DifficultButtonText, ModeRewardText, FighterNameText;
    Ref<Image> ModeRewardImage, ModeRewardImageChar;
    // The preview of the reward, and its parts.
    Ref<Object> ModeReward, CurrencyReward, FighterReward;

private:
    GameDifficult& Difficulty() { return mCurrentDifficult[size_t(mCurrentGameMode)]; }
    void ShowReward();
    void OnDifficulty();
    void OnNext();

    GameMode mCurrentGameMode = GameMode::STORY;
    std::array<GameDifficult, GameModeCount> mCurrentDifficult{};
};
