// An icon that is hidden until its event is raised, and then grows, shakes and shrinks away again.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

inline namespace Corvane {

class AnimX2Icon : public Component {
public:
    // Plays the icon that woke last.
    static inline Event<> eventPlayAnimX2Icon;

    void Fields(FieldList& fields) override;
    void Awake() override;

    // The icon, by default this object; and the part that shakes, by default its first child.
    Ref<Object> thisTrans, childObject;
    float endScale = 1;
    Shake shake{.strength = 8, .vibrato = 30};
    // In seconds.
    float durationScale = 0.15f;
    float durationShakePos = 0.6f;
    float plusEndDuration = 0.8f;

private:
    Routine CRPlay();
};

}  // namespace Corvane
