// Fills the player's input from the touch controls. The stick's angle alone counts: any push is a full one.
#pragma once

#include "battle/input/Controller.h"

class PlayerInputManager : public Controller {
public:
    void UpdateInput() override;
    // This is the input of the player's fighter on the field.
    bool IsFocus() const;
};
