/*
 * Back closes the popup, Next closes it and moves on to the pre-battle screen, and the safe choice
 * is a press of Back.
 */
#include "screens/menus/fighters/BoosterPopup.h"

#include "app/ScreenIds.h"
#include "engine/assets/Fields.h"
#include "framework/ui/CanvasManager.h"
#include "screens/menus/common/MenuButtons.h"

REGISTER_COMPONENT(BoosterPopup);

void BoosterPopup::Fields(FieldList& fields) {
    BaseUIMenu::Fields(fields);
    fields.Add("BackButton", BackButton);
    fields.Add("NextButton", NextButton);
}

void BoosterPopup::Awake() {
    BindGuardedButton(BackButton, this, &BoosterPopup::Pop, MenuSoundIndex::BACK);
    BindGuardedButton(NextButton, this, &BoosterPopup::Next);
}

void BoosterPopup::HandleSafeChoice() { BackButton->Press(); }

// Pops before it pushes, so the pre-battle screen replaces this popup instead of stacking on it.
void BoosterPopup::Next() {
    Pop();
    CanvasManager::Push(ScreenIds::UIMenuPreBattle);
}
