// The story map: a page of stages for each world, the popup that presents a stage, and the ways on to the fight,
// the next world and the tournament. It stays on a won world until the player opens its gate.
#pragma once

#include "data/tables/ConfigStoryMode.h"
#include "framework/ui/BaseUIMenu.h"

class Button;
class Image;
class StoryMissionPopup;
class StoryPage;

class StoryModeMenu : public BaseUIMenu {
public:
    // Goes on with the story, while the map shows.
    static inline Event<> OnEventUpdateNextButtonStory;

    // What a win on the stage pays now.
    static RewardData GetMissionReward(const StoryModeMission& mission);
    static void SetNextMission(const StoryModeMission& nextConfig);
    // The fighter that the stage awards, else the first it lists.
    static int OpponentOf(const StoryModeMission& mission);

    void Fields(FieldList& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Init(const ScreenParams& initParams) override;
    void HandleSafeChoice() override;

    // Grants the reward for a watched ad.
    void ShowAds(RewardType type, int amount);

    // The worlds take these in turn.
    std::vector<Ref<StoryPage>> MapObj;
    std::vector<Ref<Button>> BackButton;
    Ref<Button> NextButton, NextFightButton, TournamentButton;
    Ref<StoryMissionPopup> MiniPopup;
    Ref<Object> CurrentMissionIndicatorObj;
    // The player's portrait on that marker.
    Ref<Image> IndicatorAvatar;

private:
    void UpdateOpenGate();
    void UpdateUI();
    void PlaceIndicator();
    void ShowStagePopup(bool show);
    bool IsNextWorldOpen() const;

    void OnMapClicked(const StoryModeMission& stage);
    void ShowLockedStage(const StoryModeMission& stage);
    void OfferRewardForAd(const StoryModeMission& stage);
    void OnMapProgressClick();
    void NextFight();
    void OnConfirm();
    void OnBack();
    void OpenGate();
    void OpenTournament();

    Ref<StoryPage> mPage;
};
