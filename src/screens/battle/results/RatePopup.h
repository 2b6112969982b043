// Asks the player to rate the game. After a yes it is never shown again.
#pragma once

#include "framework/ui/BaseUIMenu.h"

class Button;
class Image;

class RatePopup : public BaseUIMenu {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void HandleSafeChoice() override;

    Ref<Button> ButtonNo, ButtonYes;
    Ref<Image> IconRate;

private:
    void No() { Pop(); }
    void RateGame();
};
