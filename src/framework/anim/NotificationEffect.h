// Pulses a notification badge for as long as it shows.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

inline namespace Corvane {

class NotificationEffect : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnEnable() override;
    void OnDisable() override { mEffect.Kill(); }

    Vec2 ScaleFrom{1, 1};
    Vec2 ScaleTo{1.2f, 1.2f};
    // Seconds, each way.
    float ScaleTime = 0.8f;

private:
    Tween mEffect;
};

}  // namespace Corvane
