// Lets the player switch on boosters before a tournament match. Each booster is a BoosterOffer in the template.
#pragma once

#include "framework/ui/BaseUIMenu.h"

class Button;

class BoosterPopup : public BaseUIMenu {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void HandleSafeChoice() override;

    Ref<Button> BackButton, NextButton;

private:
    void Next();
};
