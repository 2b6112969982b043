// Gives a little gold or a few diamonds for nothing, once in ten hours, and counts down to the next time.
#pragma once

#include "data/GameEnums.h"
#include "data/player/GameData.h"
#include "framework/ui/BaseUIComp.h"

class Button;
class Text;

class IAPStoreFreeItem : public BaseUIComp {
public:
    static constexpr int FreeZenieAmount = 10;
    static constexpr int FreeDiamondAmount = 5;
    // Seconds.
    static constexpr int FreeZenieCooldownTime = GameData::FreeZenieCooldownTime;
    static constexpr int FreeDiamondCooldownTime = GameData::FreeDiamondCooldownTime;

    void Fields(FieldList& fields) override;
    void Awake() override;
    void OnEnable() override { UpdateUI(); }
    // Also while it can be claimed: a popup over this tile may hold another like it.
    void Update() override { UpdateUI(); }

    void UpdateUI();
    void OnClaim();

    RewardType FreeRewardType = RewardType::ZENIE;
    Ref<Button> PackButton;
    Ref<Text> ButtonText, RewardAmount;
    Ref<Object> ClockImage;

private:
    bool IsGold() const { return FreeRewardType == RewardType::ZENIE; }
    int Amount() const { return IsGold() ? FreeZenieAmount : FreeDiamondAmount; }
};
