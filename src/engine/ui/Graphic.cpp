/*
 * Looks up the object's RectTransform on first use and keeps it for later calls.
 */
#include "engine/ui/Graphic.h"

#include "engine/assets/Fields.h"

void Graphic::Fields(FieldList& fields) {
    Drawable::Fields(fields);
    fields.Add("raycastTarget", raycastTarget);
}

RectTransform& Graphic::Rect() const {
    if (!mRect) mRect = RectTransform::Of(Obj());
    return *mRect;
}
