// A test of widgets, with fingers that work in canvas units.
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

class WidgetTest : public EngineTest {
protected:
    // Puts the widgets, a list without its brackets, on a new canvas, and runs a frame.
    void Show(std::string_view widgets);

    template <class T = RectTransform>
    Ref<T> Get(std::string_view name) const {
        return world->Root().FindDeep(name)->GetComponent<T>();
    }
    Bounds Box(std::string_view name) const { return Get(name)->WorldRect(); }

    // These two run no frame.
    static void Post(TouchPhase phase, Vec2 point, int finger = 0);
    static void Tap(Vec2 point);
    // Runs a frame after it.
    void Finger(TouchPhase phase, Vec2 point, int finger = 0);
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    return Distance(arg, Vec2(x, y)) < 0.01f;
}
