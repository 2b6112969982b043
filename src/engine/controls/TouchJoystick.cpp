/*
 * Turns a finger's offset from the stick, or the held keys, into a tilt no longer than 1.
 * `OnPointerDown` puts the stick under the finger, `OnPointerMove` measures from there, and
 * `OnPointerUp` returns it to the place stored by `Awake`. The hat and `Axis` share that tilt, but
 * the dead zone applies to `Axis` alone.
 */
#include "engine/controls/TouchJoystick.h"

#include "engine/assets/Fields.h"
#include "engine/ui/RectTransform.h"

REGISTER_COMPONENT(TouchJoystick);

void TouchJoystick::Fields(FieldList& fields) {
    fields.Add("Stick", Stick);
    fields.Add("Hat", Hat);
    fields.Add("reach", reach);
    fields.Add("deadZone", deadZone);
    fields.Add("leftKeys", leftKeys);
    fields.Add("rightKeys", rightKeys);
    fields.Add("upKeys", upKeys);
    fields.Add("downKeys", downKeys);
}

void TouchJoystick::Awake() {
    TouchControl::Awake();
    mHome = Stick->AnchoredPosition();
}

void TouchJoystick::Update() { Hat->SetAnchoredPosition(Tilt() * reach); }

void TouchJoystick::OnPointerDown(const Pointer& pointer) {
    mTouched = true;
    // Otherwise the tilt of the previous touch would count until the finger first moves.
    mFingerTilt = {};
    Stick->Obj().SetPosition(pointer.position);
}

void TouchJoystick::OnPointerMove(const Pointer& pointer) {
    // With a reach of 64, a local offset of 32 tilts by 0.5 and one of 128 is held at 1.
    mFingerTilt = MoveTowards({}, Stick->Obj().PointToLocal(pointer.position) / reach, 1);
}

void TouchJoystick::OnPointerUp(const Pointer&) {
    mTouched = false;
    Stick->SetAnchoredPosition(mHome);
}

float TouchJoystick::Axis(std::string_view axis) const {
    const Vec2 tilt = Tilt();
    if (Length(tilt) < deadZone) return 0;
    return axis == "Horizontal" ? tilt.x : axis == "Vertical" ? tilt.y : 0;
}

Vec2 TouchJoystick::KeyTilt() const {
    const auto held = [this](const std::vector<Key>& keys) { return AnyKey(keys, Input::IsHeld) ? 1.0f : 0.0f; };
    // Opposite keys cancel out. Right and up together give about (0.71, 0.71), so a diagonal is no
    // stronger than a single key.
    return Normalized({held(rightKeys) - held(leftKeys), held(upKeys) - held(downKeys)});
}
