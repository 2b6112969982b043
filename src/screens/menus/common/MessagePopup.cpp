/*
 * Builds one popup from the parameter list of its push. Init takes the number of parameters as the
 * layout, shows the buttons that belong to it and stores their actions. A pressed button goes
 * through Answer, which restores the scale effect, runs the action and then calls Pop. Pop is also
 * the way out when no button was pressed, so onClosed is raised there and not in Answer.
 */
#include "screens/menus/common/MessagePopup.h"

#include "app/GameManager.h"
#include "app/ScreenIds.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/CanvasManager.h"
#include "screens/menus/common/MenuButtons.h"
#include "screens/menus/common/PopupParts.h"
#include "screens/menus/effects/EffectScalePopup.h"

REGISTER_COMPONENT(MessagePopup);
REGISTER_COMPONENT(MessageTournamentPopup);

namespace {

// The number of parameters selects the buttons, and each layout's last parameter is its own action.
enum Layout { OkOnly = 3, NoAndYes, NoAndGo };

// Added to the whole size, not to each side: a text of 300 by 40 gets a background of 350 by 50.
constexpr Vec2 TextPadding{50, 10};

// "No" and "Yes" would be odd under a message that asks nothing.
void WordAnswers(Button& no, Button& yes, const std::string& message) {
    // A question mark anywhere in the message counts, not just one at its end.
    const bool asks = message.find('?') != std::string::npos;
    no.Obj().GetComponentInChildren<Text>(Search::All)->SetText(asks ? "NO" : "CLOSE");
    yes.Obj().GetComponentInChildren<Text>(Search::All)->SetText(asks ? "YES" : "OK");
}

}  // namespace

Ref<MessagePopup> MessagePopup::Show(std::string title, std::string text, Action onOk) {
    return CanvasManager::Push(ScreenIds::UIPopupMessage, {title, text, onOk}).As<MessagePopup>();
}

void MessagePopup::Fields(FieldList& fields) {
    BaseUIMenu::Fields(fields);
    fields.Add("PopupTitleText", PopupTitleText);
    fields.Optional("TextBG", TextBG);
    fields.Optional("PopupTitleBG", PopupTitleBG);
    fields.Add("ContentText", ContentText);
    fields.Add("ButtonOk", ButtonOk);
    fields.Add("ButtonNo", ButtonNo);
    fields.Add("ButtonYes", ButtonYes);
    fields.Add("ButtonGo", ButtonGo);
    fields.Add("effectScalePopup", effectScalePopup);
}

void MessagePopup::Awake() {
    // OK shares OnNo with the No button, so the third parameter is the action of whichever of the
    // two is showing.
    BindButton(ButtonOk, this, &MessagePopup::OnNo, MenuSoundIndex::BACK);
    BindButton(ButtonNo, this, &MessagePopup::OnNo, MenuSoundIndex::BACK);
    BindButton(ButtonYes, this, &MessagePopup::OnYes);
    BindButton(ButtonGo, this, &MessagePopup::OnGo);
}

void MessagePopup::Init(const ScreenParams& initParams) {
    const int layout = initParams.Size();
    if (layout < NoAndYes) Log::Info("[MessagePopup] Not enough params");
    SetPopupTitle(*PopupTitleText, PopupTitleBG, initParams.GetOr<std::string>(0));
    ContentText->SetText(initParams.GetOr<std::string>(1));
    // The preferred size depends on the text, so this has to follow SetText.
    if (TextBG) TextBG->SetSize(Vec2(ContentText->PreferredWidth(), ContentText->PreferredHeight()) + TextPadding);
    // With fewer than three or more than five parameters the title and text are new, but buttons
    // and callbacks stay as they were.
    if (layout < OkOnly || layout > NoAndGo) return;

    ButtonOk->SetActive(layout == OkOnly);
    ButtonNo->SetActive(layout != OkOnly);
    ButtonYes->SetActive(layout == NoAndYes);
    ButtonGo->SetActive(layout == NoAndGo);
    WordAnswers(*ButtonNo, *ButtonYes, ContentText->GetText());
    // The three are assigned on each valid layout, so no action survives from an earlier showing.
    // With {title, text, no, yes} the size is 4: no comes from index 2, yes from index 3, and go
    // becomes empty.
    mNoCallback = OptionalAction(initParams, OkOnly - 1);
    mYesCallback = OptionalAction(initParams, NoAndYes - 1);
    mGoCallback = OptionalAction(initParams, NoAndGo - 1);
}

void MessagePopup::Pop() {
    // A subscriber may push this very popup again.
    const Event<> closed = std::exchange(onClosed, {});
    BaseUIMenu::Pop();
    // The list is a local by now, so a handler that subscribes again adds to the emptied member
    // and waits for the next closing.
    closed.Raise();
}

void MessagePopup::HandleSafeChoice() { ButtonNo->Press(); }

void MessagePopup::TurnOnOffEffectSaclePopup(bool status) {
    effectScalePopup->SetEnabled(status);
    // Without the effect nothing else here brings the scale back to 1, so a popup stopped halfway
    // would stay small.
    if (!status) effectScalePopup->Obj().SetLocalScale(1);
}

void MessagePopup::OnNo() {
    // The callback is copied into the action, since a new Init during the call may overwrite the
    // member. The flag is set even when there is no callback, and before the popup closes; Yes and
    // Go leave it alone.
    Answer([no = mNoCallback] {
        if (no) no();
        *GameManager::IsRewardPopup = true;
    });
}

void MessagePopup::Answer(Action action) {
    TurnOnOffEffectSaclePopup(true);
    if (action) action();
    Pop();
}
