// The base of the joystick and the buttons. Keys work a control only while a finger could reach it too.
#pragma once

#include <string_view>

#include "engine/input/Input.h"
#include "engine/ui/touch/PointerHandler.h"

class TouchControl : public PointerHandler {
public:
    bool KeepsDrags() const override { return true; }

    virtual bool IsPressed() const = 0;
    virtual bool WentDown() const { return false; }
    virtual bool Presses(std::string_view /*button*/) const { return false; }
    virtual float Axis(std::string_view /*axis*/) const { return 0; }

protected:
    // `test` is `Input::IsHeld` or `Input::WentDown`.
    bool AnyKey(const std::vector<Key>& keys, bool (*test)(Key)) const;
};
