// The settings: volumes, vibration, the way to the controls help, the web links and the feedback mail.
// Every change goes into the player's record at once.
#pragma once

#include "framework/ui/BaseUIMenu.h"

class Button;
class Slider;

class SettingPopup : public BaseUIMenu {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void Init(const ScreenParams& initParams) override;
    void HandleSafeChoice() override;

    Ref<Button> BackButton, ButtonHelp;
    Ref<Slider> SoundSlider, MusicSlider;
    // The knob of the vibration switch.
    Ref<Slider> VabrationSlider;
    Ref<Button> VabrationButton;
    Ref<Button> FanpageButton, FeedbackButton, PrivatePolicyButton, TermButton;

private:
    void BindLink(Ref<Button> button, const std::string& address);
    void ChangeVibration();
    void ShowVibration();
};
