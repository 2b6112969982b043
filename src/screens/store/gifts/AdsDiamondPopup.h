// The main menu's offer of diamonds for one ad. Once the ad has run, watched or not, the offer is over for this run.
#pragma once

#include "framework/ui/BaseUIMenu.h"

class Button;
class Text;

class AdsDiamondPopup : public BaseUIMenu {
public:
    // Before the ad multiplier.
    static constexpr int AdsDiamondReward = 5;

    void Fields(FieldList& fields) override;
    void Awake() override;
    void Init(const ScreenParams& initParams) override;
    void HandleSafeChoice() override;

    // The first carries its own countdown.
    Ref<Button> ButtonYes, ButtonNo;
    // These may be absent.
    Ref<Text> RewardAmount, FirstTimeBonus_Amount, XRewardText;
    Ref<Object> EventTag;

private:
    void Yes();
    void Finish(int diamondsEarned);
};
