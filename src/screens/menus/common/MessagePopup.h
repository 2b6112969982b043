// A title, a text and one or two buttons. It is pushed with {title, text, ok}, {title, text, no, yes} or
// {title, text, no, nullptr, go}; the pressed button's action runs before the popup closes.
#pragma once

#include "framework/ui/BaseUIMenu.h"

class Button;
class EffectScalePopup;
class Image;
class RectTransform;
class Text;

class MessagePopup : public BaseUIMenu {
public:
    // Pushes the plain message popup with an OK button.
    static Ref<MessagePopup> Show(std::string title, std::string text, Action onOk = {});

    void Fields(FieldList& fields) override;
    void Awake() override;
    void Init(const ScreenParams& initParams) override;
    void Pop() override;
    void HandleSafeChoice() override;

    // Switched off, the popup stands at full size at once. Every button switches the effect on again.
    void TurnOnOffEffectSaclePopup(bool status);

    // Raised once the popup has closed, however that came about. A subscription lasts for that one closing.
    Event<> onClosed;

    Ref<Text> PopupTitleText;
    Ref<RectTransform> TextBG;
    Ref<Image> PopupTitleBG;
    Ref<Text> ContentText;
    Ref<Button> ButtonOk, ButtonNo, ButtonYes, ButtonGo;
    Ref<EffectScalePopup> effectScalePopup;

private:
    void OnNo();
    void OnYes() { Answer(mYesCallback); }
    void OnGo() { Answer(mGoCallback); }
    void Answer(Action action);

    Action mNoCallback, mYesCallback, mGoCallback;
};

// The same popup in the tournament's dress.
class MessageTournamentPopup : public MessagePopup {};
