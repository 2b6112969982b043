/*
 * Adds the reference to its text to the fields that every screen stores.
 */
#include "framework/ui/LoadingPopup.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(LoadingPopup);

void LoadingPopup::Fields(FieldList& fields) {
    BaseUIMenu::Fields(fields);
    fields.Add("LoadingText", LoadingText);
}
