// The card of one rarity of chest, with its free chests and their refill. No screen holds one yet: a free chest is
// used up without giving anything, and the ad and buy buttons do nothing.
#pragma once

#include <array>

#include "data/GameEnums.h"
#include "framework/ui/BaseUIComp.h"

class Button;
class Text;

class GachaChestItem : public BaseUIComp {
public:
    // By rarity.
    static constexpr std::array ChestPrices{0, 10, 20, 40};

    void Fields(FieldList& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    CharacterRarity ChestRarity = CharacterRarity::Common;
    Ref<Button> FreeButton, AdsButton;
    Ref<Text> FreeRemainText, PriceText_1x, PriceText_10x;
    // The row of buy buttons.
    Ref<Object> BuyObject;

private:
    bool IsCommon() const { return ChestRarity == CharacterRarity::Common; }
    void UpdateUI();
    void OpenFreeChest();
    Routine CRFreeCountdown();

    RoutineHandle mFreeCountdownThread;
};
