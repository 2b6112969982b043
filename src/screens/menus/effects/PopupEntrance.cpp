/*
 * Registers the settings shared by the popup entrances, whose own Fields call this one first.
 */
#include "screens/menus/effects/PopupEntrance.h"

#include "engine/assets/Fields.h"

void PopupEntrance::Fields(FieldList& fields) {
    fields.Add("ease", ease);
    fields.Add("isChangeDuration", isChangeDuration);
    fields.Add("unscaled", unscaled);
}
