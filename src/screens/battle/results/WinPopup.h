// Closes a battle won outside the story, or a survival run that has beaten someone: it pays the mode's reward and
// leaves for the fighter selection. A tournament win only moves the bracket on.
#pragma once

#include "battle/BattleWinnings.h"
#include "screens/battle/results/ResultPopup.h"

class Button;

class WinPopup : public ResultPopup {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void Init(const ScreenParams& initParams) override;
    void HandleSafeChoice() override;

    // What a survival run pays, given the mode's reward, the opponents beaten and those lying in the arena.
    static int GetZenieReward_Survival(const RewardData& reward, int beaten, int fallen) {
        return BattleWinnings::SurvivalGold(reward, beaten, fallen);
    }

    Ref<Button> ButtonAds;
    // Takes the plain reward. It is hidden at first; the layout brings it back.
    Ref<Button> ButtonNormal;
    // Optional; leaves without the reward.
    Ref<Button> ButtonSkip;
    // Optional; a second ad button, which this popup keeps hidden.
    Ref<Button> ButtonRequireAds;
    Ref<Text> TitleText, ContentText;

private:
    void Normal();
    void Skip();
    void OnClickAds();
    void RequireAds() { OnClickAds(); }
    int AdMultiplier() const override;
    void ToMainMenu();
};
