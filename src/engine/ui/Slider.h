// A value from 0 to 1 that a finger drags along the widget's width.
#pragma once

#include "engine/ui/touch/PointerHandler.h"

class Image;
class RectTransform;

class Slider : public PointerHandler {
public:
    void Fields(FieldList& fields) override;
    void OnEnable() override { Show(); }
    void OnPointerDown(const Pointer& pointer) override { OnPointerMove(pointer); }
    void OnPointerMove(const Pointer& pointer) override;
    void OnPointerUp(const Pointer&) override {
        if (interactable) onReleased.Raise();
    }
    bool KeepsDrags() const override { return true; }

    float Value() const { return mValue; }
    // Clamps it, and raises `onValueChanged` only if it differs.
    void SetValue(float value);

    Event<float> onValueChanged;
    // When the finger that set the value lifts, so that what follows a drag can wait for its end.
    Event<> onReleased;
    bool interactable = true;
    Ref<Image> Fill;
    // Travels the width of its parent.
    Ref<RectTransform> Knob;

private:
    void Show();

    float mValue = 0;
};
