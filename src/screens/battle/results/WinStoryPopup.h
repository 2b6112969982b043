// Closes a won story stage: it shows the stars and the stage's reward, pays that once as the player chooses and
// leaves. The battle saved the story as it was won. From stage 10 on, a fighter is given only for an ad.
#pragma once

#include "app/Session.h"
#include "data/modes/StoryRewards.h"
#include "screens/battle/results/ResultPopup.h"

class Animator;
class Button;
class Image;

class WinStoryPopup : public ResultPopup {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void Init(const ScreenParams& initParams) override;
    // Whether the reward of that stage is given only for an ad.
    static bool NeedsAd(RewardType reward, int stage) { return StoryRewards::NeedsAd(reward, stage); }

    // For a layout with replay, exit and next-stage buttons. Each first asks whether to watch an ad.
    void OnRebornClicked() { TryClaimReward(&WinStoryPopup::Replay); }
    void OnExitClicked() { TryClaimReward(&WinStoryPopup::ToStoryMenu); }
    void OnNextClicked() { TryClaimReward(&WinStoryPopup::NextMission); }

    std::vector<Ref<Image>> StoryRankImage;
    // The usual buttons. The first and the last take the plain reward.
    Ref<Object> VGroundButton;
    Ref<Button> ClaimButton, AdsButton, ExitButton;
    // Pulses to draw the eye to the claim.
    Ref<Animator> ImageButton;
    // The buttons of the one win whose reward is doubled without an ad.
    Ref<Object> HGroundButton;
    Ref<Button> HClaimButton, NoAdsButton;

private:
    using Step = void (WinStoryPopup::*)();

    // Once the reward is settled, these buttons lead to the story map.
    void BindLeavingButton(Ref<Button> button, Step handler);
    void ShowStars();
    void ChooseLayout();
    void ChooseButtons();
    Routine CountdownTimeToActive();
    bool NeedsAd() const { return NeedsAd(mRewardType, Session::I().CurrentMission.MissionID); }

    void ChooseNormalReward();
    void Claim() { ChooseNormalReward(); }
    void HClaim();
    // The plain reward, as an ad declined.
    void Exit();
    void OnClickAds();
    void OnClickNoAds();
    void TryClaimReward(Step next);

    void ToStoryMenu();
    void Replay();
    void NextMission();

    // Runs when the reward is settled.
    Action mNextAction;
};
