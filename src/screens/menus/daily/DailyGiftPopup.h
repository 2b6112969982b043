// The calendar of daily gifts. Today's is claimed as it is, or multiplied by an ad; either way the popup closes.
#pragma once

#include "data/RewardData.h"
#include "framework/ui/BaseUIMenu.h"

class Button;
class EffectTimeCounterAds;
class RewardView;
class Text;

// One day of the calendar.
class DailyGiftItem : public BaseUIComp {
public:
    void Fields(FieldList& fields) override;
    // Days count from 0.
    void Show(int day);

    Ref<RewardView> Prize;
    Ref<Text> ClaimText;
    Ref<Object> ActiveBackground, OutLineReward, CheckIcon, EventTag;
};

class DailyGiftPopup : public BaseUIMenu {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Init(const ScreenParams& /*initParams*/) override { UpdateUI(); }
    void HandleSafeChoice() override;

    void UpdateUI();

    std::vector<Ref<DailyGiftItem>> DailyGift;
    // The plain claim: beside the ad's button after a while, and alone when no ad is offered.
    Ref<Button> ButtonClaim, ClaimCharButton;
    Ref<Button> ButtonClaimAds, BackButton;
    Ref<EffectTimeCounterAds> LoadingIconAds;
    Ref<Text> MultiplierText;
    // Stands in for the buttons when there is nothing to claim.
    Ref<Text> StatusText;

private:
    void OnClaim() { Claim(1); }
    void ClaimAds();
    void Claim(int multiplier);

    RoutineHandle mReveal;
};
