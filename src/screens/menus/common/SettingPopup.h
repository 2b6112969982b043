// The settings: the sound settings, the way to the controls help, the web links and the feedback mail.
#pragma once

#include "framework/ui/BaseUIMenu.h"

class Button;

class SettingPopup : public BaseUIMenu {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void HandleSafeChoice() override;

    Ref<Button> BackButton, ButtonHelp;
    Ref<Button> FanpageButton, FeedbackButton, PrivatePolicyButton, TermButton;

private:
    void BindLink(Ref<Button> button, const std::string& address);
};
