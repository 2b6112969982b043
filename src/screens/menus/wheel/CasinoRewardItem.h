// One prize, on a sector of the wheel or in a cell of the ten-spin's result.
#pragma once

#include "data/GameEnums.h"
#include "framework/ui/BaseUIComp.h"

class Animator;
class RewardView;

class CasinoRewardItem : public BaseUIComp {
public:
    void Fields(FieldList& fields) override;

    void SetReward(RewardType type, int amount);
    // Makes the outline flash, if there is one.
    void ShowWon(bool won);

    Ref<RewardView> Prize;
    Ref<Object> NoAdsImage;
    Ref<Object> EventTag;
    Ref<Animator> RewardOutline;

    // The prize last shown.
    RewardType rewardType = RewardType::ZENIE;
    int currentAmount = 0;
};
