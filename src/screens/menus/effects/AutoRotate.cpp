/*
 * Rotates the object each frame by speed, direction and unscaled time: 90 with -1 gives 45 degrees
 * clockwise in half a second.
 */
#include "screens/menus/effects/AutoRotate.h"

#include "engine/assets/Fields.h"

REGISTER_COMPONENT(AutoRotate);

void AutoRotate::Fields(FieldList& fields) {
    fields.Add("Speed", Speed);
    fields.Add("Direction", Direction);
}

void AutoRotate::Update() { Obj().Rotate(Speed * Direction * Time::UnscaledDelta()); }
