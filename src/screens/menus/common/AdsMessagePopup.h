// Offers more of a reward for watching an ad. It is pushed with {title, text, no, yes} and then given its reward.
// It shows no ad and grants nothing: after the pre-ad countdown it hands over to the yes action.
#pragma once

#include "app/ScreenRoles.h"
#include "framework/ui/BaseUIMenu.h"

class Button;
class EffectTimeCounterAds;
class Image;
class RewardView;
class Text;

class AdsMessagePopup : public BaseUIMenu, public RewardOffer {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void Init(const ScreenParams& initParams) override;
    // An offer closed without an answer lets go of what it offered.
    void OnDisable() override { mNoCallback = mYesCallback = {}; }
    void HandleSafeChoice() override;

    // `amount` is the plain one; the watch button shows it multiplied.
    using RewardOffer::SetReward;
    void SetReward(RewardType type, int amount, int multiplier) override;

    Ref<Image> PopupTitleBG;
    Ref<Text> PopupTitleText, ContentText;
    // The watch button for a currency, and the one for a fighter.
    Ref<Button> ButtonYes, ClaimButton;
    Ref<Button> ButtonNo;
    Ref<RewardView> Reward;
    Ref<Text> RewardAmount;
    std::vector<Ref<EffectTimeCounterAds>> LoadingIconAds;
    Ref<Object> EventTag;
    Ref<Text> XRewardText;

private:
    void ShowMultiplied(RewardType currency, int amount, int multiplier);
    void OnYes();
    void Answer(Action action);

    Action mNoCallback, mYesCallback;
};
