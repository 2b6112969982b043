// A shine that sweeps over a widget again and again, while the widget swells and settles. The shine is the child
// image named "UIFlashFX", which travels from its place to the opposite one.
#pragma once

#include "engine/scene/Component.h"

class Image;

class UIFlashFX : public Component {
public:
    void Fields(FieldList& fields) override;
    void Awake() override { mOriginScale = Obj().LocalScale(); }
    void OnEnable() override;

    // In seconds: one sweep, and from the start of one to the start of the next.
    float Duration = 0;
    float Interval = 0;
    float ScaleSize = 1.1f;
    // Before the first sweep; below 0, up to a second at random.
    float DelayTime = -1;

private:
    Routine CRFX();
    void Sweep();

    Ref<Image> mFlashFX;
    Vec2 mFXInitPos{};
    Vec2 mOriginScale{1, 1};
    RoutineHandle mSweeps;
};
