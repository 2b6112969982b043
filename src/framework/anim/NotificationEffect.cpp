/*
 * Starts an endless tween between two scales on enabling; a full round takes twice ScaleTime, 1.6
 * seconds by default.
 */
#include "framework/anim/NotificationEffect.h"

#include "engine/assets/Fields.h"

REGISTER_COMPONENT(NotificationEffect);

void NotificationEffect::Fields(FieldList& fields) {
    fields.Add("ScaleFrom", ScaleFrom);
    fields.Add("ScaleTo", ScaleTo);
    fields.Add("ScaleTime", ScaleTime);
}

void NotificationEffect::OnEnable() {
    // The last run may have been killed halfway, so the scale is reset first.
    Obj().SetLocalScale(ScaleFrom);
    mEffect = Tween::Sequence(this)
                  .Append(Tween::Scale(Obj(), ScaleTo, ScaleTime))
                  .Append(Tween::Scale(Obj(), ScaleFrom, ScaleTime))
                  .SetLoops(Tween::Forever);
}
