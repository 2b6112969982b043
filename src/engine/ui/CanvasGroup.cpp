/*
 * Names the two fields that WalkTree applies to everything below.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/assets/Fields.h"

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Fields(FieldList& fields) {
    fields.Add("alpha", alpha);
    fields.Add("blocksRaycasts", blocksRaycasts);
}
