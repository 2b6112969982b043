/*
 * Registers the base screen, lists the fields it stores, and by default closes through the stack's
 * PopSelf, which caches it.
 */
#include "framework/ui/BaseUIMenu.h"

#include "engine/assets/Fields.h"
#include "framework/ui/CanvasManager.h"

REGISTER_COMPONENT(BaseUIMenu);

void BaseUIMenu::Fields(FieldList& fields) {
    fields.Add("_UILayer", _UILayer);
    fields.Add("_Unique", _Unique);
    fields.Add("_canDestroy", _canDestroy);
}

void BaseUIMenu::Pop() { CanvasManager::PopSelf(*this); }
