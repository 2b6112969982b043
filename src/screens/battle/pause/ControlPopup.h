// The help picture of the touch controls and their keys.
#pragma once

#include "framework/ui/BaseUIMenu.h"

class Button;

class ControlPopup : public BaseUIMenu {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void HandleSafeChoice() override;

    Ref<Button> BackButton;

private:
    void Back() { Pop(); }
};
