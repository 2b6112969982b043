/*
 * Remembers one touch for each finger name and posts a new input event whenever that finger is
 * pressed, moved or lifted. Points turn from canvas units into pixels before they are stored, so a
 * lift can reuse the last position as it stands. The joystick is held by a finger with a name of
 * its own, which stays down between calls and only moves as the tilt changes.
 */
#include "driver/Hands.h"

#include "engine/controls/TouchJoystick.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetProbe.h"

namespace {

constexpr std::string_view StickFinger = "(stick)";

RunLocal<std::map<std::string, Touch, std::less<>>> sFingers;
RunLocal<Vec2> sStickCentre;

Touch& Finger(std::string_view name) {
    // The number is taken before the name is added, so the first name gets 1 and the second 2.
    // Names are not removed, so a finger keeps its number.
    return sFingers->try_emplace(std::string(name), Touch{int64_t(sFingers->size()) + 1}).first->second;
}

void Post(Touch& finger, TouchPhase phase, Vec2 pixels) {
    finger = {finger.finger, phase, pixels};
    Input::Post(finger);
}

}  // namespace

void Hands::Press(std::string_view finger, Vec2 point) {
    Post(Finger(finger), TouchPhase::Began, Canvas::WorldToPixels().Point(point));
}

void Hands::Move(std::string_view finger, Vec2 point) {
    Post(Finger(finger), TouchPhase::Moved, Canvas::WorldToPixels().Point(point));
}

void Hands::Lift(std::string_view finger) { Post(Finger(finger), TouchPhase::Ended, Finger(finger).position); }

bool Hands::IsDown(std::string_view finger) {
    // The input's own list decides, as sFingers also holds fingers that were lifted.
    return std::ranges::count(Input::Fingers(), Finger(finger).finger, &Touch::finger) > 0;
}

bool Hands::TiltStick(Vec2 tilt) {
    if (tilt == Vec2()) {
        Lift(StickFinger);
        return true;
    }
    const Ref<TouchJoystick> joystick = World::Find<TouchJoystick>();
    if (!joystick) return false;
    // The joystick forgets its finger when the controls are hidden for a moment.
    if (!IsDown(StickFinger) || !joystick->IsPressed()) {
        *sStickCentre = joystick->Stick->Obj().Position();
        // Anything covering the stick would take the touch, so nothing is pressed then.
        if (WidgetProbe::TargetAt(*sStickCentre) != &joystick->Obj()) return false;
        Lift(StickFinger);
        Press(StickFinger, *sStickCentre);
    }
    // The centre dates from the press. With a reach of 50, a tilt of (0.5, 0) puts the finger 25
    // units to its right.
    Move(StickFinger, *sStickCentre + tilt * joystick->reach);
    return true;
}

void Hands::Strike(Key key) {
    Input::Post(key, true);
    Input::Post(key, false);
}
