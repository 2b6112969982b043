/*
 * Sets the object to MinScale on each enable, then tweens it to endValue, so an entrance cut short
 * earlier starts over cleanly.
 */
#include "screens/menus/effects/EffectScalePopup.h"

#include "engine/assets/Fields.h"

REGISTER_COMPONENT(EffectScalePopup);

void EffectScalePopup::Fields(FieldList& fields) {
    PopupEntrance::Fields(fields);
    fields.Add("endValue", endValue);
    fields.Add("changeDuration", changeDuration);
    fields.Add("MinScale", MinScale);
}

void EffectScalePopup::OnEnable() {
    Obj().SetLocalScale(MinScale);
    Enter(Tween::Scale(Obj(), endValue, Duration(changeDuration)));
}
