// Gives gold or diamonds for one ad. The amount grows with each such ad of the day.
#pragma once

#include "data/GameEnums.h"
#include "framework/ui/BaseUIComp.h"

class Button;
class Text;

class IAPStoreAdsItem : public BaseUIComp {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void OnEnable() override { UpdateUI(); }

    void UpdateUI();
    void BuyPack();

    RewardType AdsRewardType = RewardType::ZENIE;
    // For the analytics; the tile's screen sets it.
    std::string ParentLocation;
    // It carries its own countdown.
    Ref<Button> PackButton;
    // All that follow may be absent.
    Ref<Text> RewardAmount, FirstTimeBonus_Amount;
    Ref<Object> FirstTimeBonus_BG;
    // Shown under the remove-ads offer.
    Ref<Object> EventTag;
    Ref<Text> EventTagText, EventTagText02;

private:
    // Today's row, before and after the ad multiplier.
    int AdsRewardAmount() const;
    int CurrentAdsReward() const;
    void OnEarned(int amount);
};
