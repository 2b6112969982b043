/*
 * Places the widget at its start position on each enable and slides it back to the position it had
 * in Awake.
 */
#include "screens/menus/effects/EffectMovePopup.h"

#include "engine/assets/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetTweens.h"

REGISTER_COMPONENT(EffectMovePopup);

void EffectMovePopup::Fields(FieldList& fields) {
    PopupEntrance::Fields(fields);
    fields.Add("startPos", startPos);
    fields.Add("durationChange", durationChange);
}

void EffectMovePopup::Awake() {
    thisRecTrans = RectTransform::Of(Obj());
    // Read once, before OnEnable first moves the widget. Reading it on each enable could pick up a
    // position from an interrupted slide.
    backupPos = thisRecTrans->AnchoredPosition();
}

void EffectMovePopup::OnEnable() {
    thisRecTrans->SetAnchoredPosition(startPos);
    Enter(WidgetTween::AnchoredMove(*thisRecTrans, backupPos, Duration(durationChange)));
}
