// Grows a button while it is pressed, also while the game is paused. At rest it leaves the scale to others.
#pragma once

#include "engine/ui/touch/PointerHandler.h"

class Button;

class UIButtonScaleOnTouch : public PointerHandler {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { mOnSelect = false; }
    // After the animators, so that a press shows on a pulsing button too.
    void LateUpdate() override;
    void OnPointerDown(const Pointer&) override;
    void OnPointerUp(const Pointer&) override { mOnSelect = false; }

    Vec2 ScaleRatio{1.15f, 1.15f};
    // Seconds to full size.
    float ScaleSpeed = 0.08f;

private:
    Ref<Button> mButton;
    bool mOnSelect = false;
    Vec2 mOriginScale, mScaleTo;
    float mScaleProgress = 0;
};
