// The calendar of daily gifts. Today's is claimed as it is, or multiplied by an ad; either way the popup closes.
// Leaving it without a claim leaves the gift for later.
#pragma once

#include "data/RewardData.h"
#include "data/modes/DailyTaskManager.h"
#include "framework/ui/BaseUIMenu.h"

class Button;
class EffectTimeCounterAds;
class RewardView;
class Text;

// One day of the calendar.
class DailyGiftItem : public BaseUIComp {
public:
    void Fields(FieldList& fields) override;
    // Days count from 0. `today` is the first gift not yet claimed.
    void Show(int day, int today);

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
    void Init(const ScreenParams& /*initParams*/) override;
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
    void Back();
    // An ad's offer goes with any gift but a fighter, unless the remote switch has the gift claimed plain.
    static bool OffersAd(const RewardData& gift);

    RoutineHandle mReveal;
    // Today's gift, until the choice claims it.
    OfferedReward::Pointer mOffer;
};
