// Shows a reward that has just been granted. It is pushed with {RewardType, amount or fighter id, action}, and
// with {..., true, from} counts the amount up. The action runs after the popup has closed.
#pragma once

#include "data/GameEnums.h"
#include "framework/ui/BaseUIMenu.h"

class Button;
class EffectMoneyJumps;
class RectTransform;
class RewardView;

class RewardPopup : public BaseUIMenu {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void Init(const ScreenParams& initParams) override;
    void Pop() override;
    void HandleSafeChoice() override;

    Ref<RewardView> Reward;
    Ref<Button> CloseButton;
    // Optional; sends gold and diamonds flying to the top bar behind the popup.
    Ref<EffectMoneyJumps> CoinBurst;
    // The frame around the reward, and its size for a fighter and for anything else.
    Ref<RectTransform> RecButton;
    Vec2 sizeChar{100, 750};
    Vec2 sizeItem{100, 200};

protected:
    // The reward is there to be seen.
    virtual void Present();

    RewardType mRewardType = RewardType::ZENIE;
    int mAmount = 0;

private:
    Action mCallback;
};
