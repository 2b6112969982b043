/*
 * Places the layer from its original position each frame, so no error builds up. The camera is
 * picked up on the first update that finds one, and followed from the next.
 */
#include "battle/arena/MovingForgeGround.h"

#include "engine/assets/Fields.h"
#include "engine/draw/Camera.h"

REGISTER_COMPONENT(MovingForgeGround);

void MovingForgeGround::Fields(FieldList& fields) {
    fields.Add("MovingPercent", MovingPercent);
    fields.Add("CenterPos", CenterPos);
}

void MovingForgeGround::Awake() { mOriginPos = Obj().Position(); }

void MovingForgeGround::LateUpdate() {
    if (mTarget) {
        // With a share of 0.5, a camera 10 past `CenterPos` moves the layer by 5.
        Obj().SetPosition(mOriginPos + (mTarget->Position() - CenterPos) * MovingPercent);
    } else if (const Ref<Camera> camera = Camera::Main()) {
        mTarget = camera->Obj();
    }
}
