/*
 * Combines a finger count, the frame of the latest touch and the keys into one button state. A tap
 * that starts and ends within a frame leaves the count at zero, but the stored frame still reports
 * it.
 */
#include "engine/controls/TouchButton.h"

#include "engine/assets/Fields.h"

REGISTER_COMPONENT(TouchButton);

void TouchButton::Fields(FieldList& fields) {
    fields.Add("buttons", buttons);
    fields.Add("keys", keys);
}

void TouchButton::OnPointerDown(const Pointer&) {
    ++mFingers;
    mTouchedFrame = Time::Frame();
}

bool TouchButton::IsPressed() const {
    return mFingers > 0 || mTouchedFrame == Time::Frame() || AnyKey(keys, Input::IsHeld);
}

bool TouchButton::WentDown() const { return mTouchedFrame == Time::Frame() || AnyKey(keys, Input::WentDown); }

bool TouchButton::Presses(std::string_view button) const { return std::ranges::count(buttons, button) > 0; }
