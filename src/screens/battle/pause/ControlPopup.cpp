/*
 * Wires the help popup's one button. The safe choice presses it, so both ways of closing run the
 * same handler.
 */
#include "screens/battle/pause/ControlPopup.h"

#include "engine/assets/Fields.h"
#include "screens/menus/common/MenuButtons.h"

REGISTER_COMPONENT(ControlPopup);

void ControlPopup::Fields(FieldList& fields) {
    BaseUIMenu::Fields(fields);
    fields.Add("BackButton", BackButton);
}

void ControlPopup::Awake() { BindButton(BackButton, this, &ControlPopup::Back, MenuSoundIndex::BACK); }

void ControlPopup::HandleSafeChoice() { BackButton->Press(); }
