// The pause screen. While it is open the game and the music stand still; it offers the sound settings, the control
// help, the way back into the fight and the way out.
#pragma once

#include "framework/ui/BaseUIMenu.h"

class Button;

class PausePopup : public BaseUIMenu {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Init(const ScreenParams&) override { Time::SetScale(0); }
    void HandleSafeChoice() override;

    Ref<Button> ButtonResume, ButtonExit, ButtonHelp;

private:
    void Resume();
    void Exit();
};
