// Carries a layer of scenery along with a share of the camera's movement: the greater the share, the
// farther away the layer seems.
#pragma once

#include "engine/scene/Component.h"

class MovingForgeGround : public Component {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    // After the camera has moved, or the layer would trail it by a frame.
    void LateUpdate() override;

    // Per axis: 0 stays with the world, 1 with the camera.
    Vec2 MovingPercent{};
    // The camera position at which the layer stands where it was placed.
    Vec2 CenterPos{};

private:
    Ref<Object> mTarget;
    Vec2 mOriginPos{};
};
