/*
 * Sets the object's position from a fixed centre and a running phase, so while it has a radius,
 * other moves of the object are overwritten. Awake must record the centre first.
 */
#include "engine/particles/Orbit.h"

#include "engine/assets/Fields.h"

REGISTER_COMPONENT(Orbit);

void Orbit::Fields(FieldList& fields) {
    fields.Add("radius", radius);
    fields.Add("phase", phase);
    fields.Add("speed", speed);
    fields.Add("spin", spin);
    fields.Add("unscaledTime", unscaledTime);
}

void Orbit::Awake() {
    mCenter = Obj().LocalPosition();
    Place();
}

void Orbit::Animate() {
    const float step = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    // Wrapped to keep the angle small and precise: 350 plus 20 becomes 10.
    phase = std::fmod(phase + speed * step, 360.0f);
    Place();
    if (spin != 0) Obj().SetLocalRotation(std::fmod(Obj().LocalRotation() + spin * step, 360.0f));
}

// An object that only spins is left wherever others put it.
void Orbit::Place() {
    if (radius != Vec2(0)) Obj().SetLocalPosition(mCenter + Direction(phase) * radius);
}
