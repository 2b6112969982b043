// What the remove-ads pack shows beyond any other: its diamonds, and the offer of two hours of it for three ads.
// Every part may be absent.
#pragma once

#include "framework/ui/BaseUIComp.h"

class Button;
class Text;

class RemoveAdsOfferView : public BaseUIComp {
public:
    // The two-hour offer is switched on, and the pack has been offered often enough without it.
    static bool IsTwoHourLookDue();

    void Fields(FieldList& fields) override;
    void Awake() override;

    void UpdateUI();

    Ref<Text> RewardDiamondText, AmountDiamondAdsPackText;
    // It carries its own countdown.
    Ref<Button> TwoHrsAdsButton;
    Ref<Text> TwoHrsAdsText, StatusExperienceText, RefillText;

private:
    void TwoHrsAds();

    RoutineHandle mStatus, mAd;
};
