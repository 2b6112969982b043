// Tells the player whom to defeat to open the next story world, or that there is none yet.
#pragma once

#include "framework/ui/BaseUIMenu.h"

class Button;
class Text;

class MessageComingSoonPopup : public BaseUIMenu {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void Init(const ScreenParams&) override { UpdateUI(); }

    Ref<Button> FightNowButton;
    Ref<Text> FightNowText;
    Ref<Text> ContentText;

private:
    void UpdateUI();
    void FightNow();

    bool mIsComingSoon = false;
};
