/*
 * Turns points in canvas units into the pixel touches that the input queue takes, and steps the
 * world so that widgets react.
 */
#include "support/WidgetTest.h"

#include "engine/ui/Canvas.h"

void WidgetTest::Show(std::string_view widgets) {
    Spawn(fmt::format(R"({{"Canvas": {{}}, "children": [{}]}})", widgets));
    Step();
}

void WidgetTest::Post(TouchPhase phase, Vec2 point, int finger) {
    Input::Post({finger, phase, Canvas::WorldToPixels().Point(point)});
}

// Both touches wait for the same next frame.
void WidgetTest::Tap(Vec2 point) {
    Post(TouchPhase::Began, point);
    Post(TouchPhase::Ended, point);
}

void WidgetTest::Finger(TouchPhase phase, Vec2 point, int finger) {
    Post(phase, point, finger);
    Step();
}
