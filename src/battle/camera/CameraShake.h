// Shakes its object about its resting place, ever more weakly. While the game is paused it holds its pose.
#pragma once

#include "engine/scene/Component.h"

class CameraShake : public Component {
public:
    void OnEnable() override { mOriginalPos = Obj().LocalPosition(); }
    void Update() override;

    // Replaces the shake that is running. The strength is in world units, and in degrees.
    void Shake(float strength, float duration);

private:
    float mShakeDuration = 0;
    float mShakeAmount = 0;
    Vec2 mOriginalPos{};
};
