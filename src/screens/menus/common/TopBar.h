// The player's gold and diamonds, kept current while the bar shows. Its buttons open the two small stores.
#pragma once

#include "framework/ui/BaseUIComp.h"

class Button;
class Text;

class TopBar : public BaseUIComp {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateSoftCurrency();
    void UpdateHardCurrency();
    // Button handlers: they play the click and obey the input lock.
    static void OpenGoldPopup();
    static void OpenDiamondPopup();

    Ref<Text> SoftCurrencyText, HardCurrencyText;
    Ref<Button> BuySoftCurrencyButton, BuyHardCurrencyButton;
};
