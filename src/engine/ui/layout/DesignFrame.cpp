/*
 * Fits a rectangle to its parent by scaling it down, never up.
 */
#include "engine/ui/layout/DesignFrame.h"

#include "engine/assets/Fields.h"
#include "engine/ui/RectTransform.h"

REGISTER_COMPONENT(DesignFrame);

void DesignFrame::Fields(FieldList& fields) { fields.Add("minSize", minSize); }

void DesignFrame::OnEnable() {
    Arranger::OnEnable();
    Arrange();
}

void DesignFrame::Arrange() {
    RectTransform& rect = RectTransform::Of(Obj());
    const Vec2 room = rect.ParentRect().Size();
    // A room of 640 x 720 gives min(1, 0.5, 1) = 0.5, and a size of 1280 x 1440 before scaling.
    const float scale = std::min({1.0f, room.x / minSize.x, room.y / minSize.y});
    // A parent without extent would otherwise cause a division by zero below.
    if (scale <= 0) return;
    Obj().SetLocalScale(scale);
    rect.SetSize(room / scale);
}
