// A control that holds named buttons down for as long as a finger or one of its keys is on it.
#pragma once

#include "engine/controls/TouchControl.h"

class TouchButton : public TouchControl {
public:
    void Fields(FieldList& fields) override;
    void OnPointerDown(const Pointer&) override;
    void OnPointerUp(const Pointer&) override { --mFingers; }
    bool TakesManyFingers() const override { return true; }

    bool IsPressed() const override;
    bool WentDown() const override;
    bool Presses(std::string_view button) const override;

    std::vector<std::string> buttons;
    std::vector<Key> keys;

private:
    int mFingers = 0;
    long mTouchedFrame = -1;
};
