/*
 * Corrects the placement once, at Start, so later moves stand.
 */
#include "skills/effects/GroundedFX.h"

#include "engine/assets/Fields.h"

REGISTER_COMPONENT(GroundedFX);

void GroundedFX::Start() {
    Obj().SetRotation(0);
    Obj().SetPosition({Obj().Position().x, 0});
}
