/*
 * TimedFX switches its children by two delayed calls set up as it wakes; FloorFX puts its object
 * back in place on each LateUpdate.
 */
#include "skills/effects/StagingFX.h"

#include "engine/assets/Fields.h"

REGISTER_COMPONENT(TimedFX);
REGISTER_COMPONENT(FloorFX);

void TimedFX::Fields(FieldList& fields) {
    fields.Add("from", from);
    fields.Add("to", to);
    fields.Check(to == 0 || to > from, "it would never show");
}

void TimedFX::Awake() {
    if (from > 0) {
        Show(false);
        After(from, [this] { Show(true); });
    }
    if (to > 0) After(to, [this] { Show(false); });
}

void TimedFX::Show(bool show) {
    for (const Ref<Object>& child : Obj().Children()) child->SetActive(show);
}

void FloorFX::LateUpdate() {
    if (Obj().Rotation() != 0) Obj().SetRotation(0);
    // The x is the parent's, so a sideways offset of its own is lost.
    Obj().SetPosition({Obj().Parent()->Position().x, 0});
}
