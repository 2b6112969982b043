/*
 * Scales the widget to its parent's height and can then correct its width so that the scaling
 * doesn't change how wide it looks.
 */
#include "screens/menus/effects/UIScaleToFit.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/ui/RectTransform.h"

REGISTER_COMPONENT(UIScaleToFit);

void UIScaleToFit::Fields(FieldList& fields) {
    fields.Add("ScaleMode", ScaleMode);
    fields.Add("KeepSize", KeepSize);
}

Routine UIScaleToFit::CRFit() {
    co_await NextFrame();
    RectTransform& rect = RectTransform::Of(Obj());
    // A height of 0 is skipped to avoid dividing by it. A parent of 600 and a widget of 400
    // multiply the scale by 1.5.
    if (ScaleMode == eRectOption::Height && rect.Height() > 0)
        Obj().SetLocalScale(Obj().LocalScale() * (rect.ParentRect().Size().y / rect.Height()));
    if (ScaleMode == eRectOption::Width) Log::Error("TODO");

    // Has to follow the scaling, as it divides by the new scale: at 1.5 a width of 300 becomes
    // 200, which still shows as 300.
    if (KeepSize == eRectOption::Width && Obj().LocalScale().x != 0) rect.SetWidth(rect.Width() / Obj().LocalScale().x);
    if (KeepSize == eRectOption::Height) Log::Error("TODO");
}
