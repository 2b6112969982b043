/*
 * Overwrites the chosen axes of the world position late in each frame and leaves the others as
 * they are.
 */
#include "battle/arena/ConsistentPosition.h"

#include "engine/assets/Fields.h"

REGISTER_COMPONENT(ConsistentPosition);

void ConsistentPosition::Fields(FieldList& fields) {
    fields.Add("XConsistent", XConsistent);
    fields.Add("YConsistent", YConsistent);
    fields.Add("ZConsistent", ZConsistent);
    fields.Add("Position", Position);
    fields.Add("PositionZ", PositionZ);
}

void ConsistentPosition::LateUpdate() {
    const Vec2 own = Obj().Position();
    Obj().SetPosition({XConsistent ? Position.x : own.x, YConsistent ? Position.y : own.y});
    // Shifts the local depth by the world error: wanted 5, now 3, so it grows by 2.
    if (ZConsistent) Obj().SetLocalZ(Obj().LocalZ() + PositionZ - Obj().Z());
}
