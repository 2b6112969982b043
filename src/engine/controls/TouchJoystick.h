// The region in which a finger summons the stick: the stick comes to the finger, and goes home when it lifts.
// It gives the axes "Horizontal" and "Vertical".
#pragma once

#include "engine/controls/TouchControl.h"

class RectTransform;

class TouchJoystick : public TouchControl {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void Update() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerMove(const Pointer& pointer) override;
    void OnPointerUp(const Pointer&) override;

    bool IsPressed() const override { return mTouched || KeyTilt() != Vec2(); }
    float Axis(std::string_view axis) const override;

    Ref<RectTransform> Stick;
    Ref<RectTransform> Hat;
    // How far the finger moves for a full tilt, in canvas units, and the share of that which counts as none.
    float reach = 64;
    float deadZone = 0.2f;
    std::vector<Key> leftKeys, rightKeys, upKeys, downKeys;

private:
    Vec2 KeyTilt() const;
    Vec2 Tilt() const { return mTouched ? mFingerTilt : KeyTilt(); }

    Vec2 mHome;
    Vec2 mFingerTilt;
    bool mTouched = false;
};
