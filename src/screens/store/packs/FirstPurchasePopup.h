// Shows the bonus of a first pack. Its button leads on to a pack that the player does not own yet.
#pragma once

#include "framework/ui/BaseUIMenu.h"

class Button;
class Text;

class FirstPurchasePopup : public BaseUIMenu {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void HandleSafeChoice() override;

    Ref<Button> ButtonBack, ButtonBuy;
    Ref<Text> DescriptionText, BonusAmountText;

private:
    void OfferNextPack();
};
