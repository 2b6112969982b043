// Touching the interface as a player does, and what a player would see of it.
#include "driver/Command.h"
#include "driver/Hands.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetProbe.h"

namespace {

// As long as a player would wait for a popup to finish scaling in.
constexpr double SettleSeconds = 0.5;

// Gives the first object of that name that a touch would land on, scrolling to it if need be, or
// an empty reference.
Ref<Object> Reach(const std::string& name) {
    // Positions must be up to date before they are tested or scrolled to, also when no frame has
    // run since the last change.
    Canvas::LayOutNow();
    for (const Ref<Object>& widget : WidgetProbe::FindAll(name)) {
        if (!WidgetProbe::IsReachable(*widget)) WidgetProbe::ScrollIntoView(*widget);
        // Tested again after scrolling, as something else may still cover the object.
        if (WidgetProbe::IsReachable(*widget)) return widget;
    }
    return {};
}

Object& Topmost(const std::string& name) {
    const std::vector<Ref<Object>> found = WidgetProbe::FindAll(name);
    if (found.empty()) throw CommandError(fmt::format("nothing named {} is showing", name));
    return *found.front();
}

void Down(const Call& call) {
    const std::string& name = call.arguments[0];
    // Called for its error alone: a name that is not showing fails at once instead of after the
    // wait.
    Topmost(name);
    Ref<Object> widget;
    // The assignment inside the condition keeps the widget that ended the wait, so it need not be
    // looked up again.
    if (!call.driver.WaitUntil([&] { return bool(widget = Reach(name)); }, SettleSeconds)) {
        // The object may have gone during the wait; Topmost then reports that instead.
        const Ref<Object> taker = WidgetProbe::TargetAt(WidgetProbe::TouchPoint(Topmost(name)));
        throw CommandError(fmt::format("a touch on {} goes to {}", name, taker ? taker->Path() : "nothing"));
    }
    // The finger takes the name of the object, which is how Up and Drag find it again.
    Hands::Press(name, WidgetProbe::TouchPoint(*widget));
    call.driver.Step();
}

void Up(const Call& call) {
    Hands::Lift(call.arguments[0]);
    call.driver.Step();
}

void Tap(const Call& call) {
    // Each half runs a frame, so the game sees the finger down in one frame and lifted in the
    // next.
    Down(call);
    Up(call);
}

// A finger goes down on the widget, slides DX canvas units to the side over S seconds, a step a frame, and lifts.
void Drag(const Call& call) {
    Down(call);
    const std::string& name = call.arguments[0];
    const Vec2 start = WidgetProbe::TouchPoint(Topmost(name));
    // A time of zero or less skips the loop, and the finger lifts where it went down.
    const double seconds = std::max(call.Number(2), 0.0);
    const double began = call.driver.SecondsRun();
    for (double done = 0; done < seconds; done = call.driver.SecondsRun() - began) {
        // Looks one frame ahead, so the last move reaches the full distance. With frames of 0.02
        // s, 100 units over 0.1 s go 20, 40, 60, 80, 100. The minimum stops it from going past the
        // end.
        const float share = float(std::min(1.0, (done + Time::FixedDelta) / seconds));
        // Measured from the start and not from the last point, so rounding does not add up.
        Hands::Move(name, start + Vec2(float(call.Number(1)) * share, 0));
        call.driver.Step();
    }
    Up(call);
}

void Stick(const Call& call) {
    // Letting go with 0 0 succeeds even when there is no joystick.
    if (!Hands::TiltStick(Vec2(call.Number(0), call.Number(1)))) throw CommandError("no joystick can be reached");
    call.driver.Step();
}

void Back(const Call& call) {
    Hands::Strike(Key::Escape);
    call.driver.Step();
}

Json Buttons() {
    Json names = Json::Array();
    // Objects that share a name are each listed, so a name can appear twice.
    for (const Ref<Object>& widget : WidgetProbe::Pressables()) names.Push(widget->name);
    return names;
}

Json Texts() {
    Json texts = Json::Array();
    for (const Ref<Text>& text : WidgetProbe::VisibleTexts()) texts.Push(text->PlainText());
    return texts;
}

const Commands::Table Added{
    {"tap NAME", "touches the topmost object of that name; Parent/Child narrows", Tap},
    {"down NAME", "puts a finger on it", Down},
    {"up NAME", "lifts that finger", Up},
    {"drag NAME DX S", "puts a finger on it, slides it DX canvas units sideways over S seconds and lifts it", Drag},
    {"stick X Y", "holds the joystick at a tilt of -1 to 1; 0 0 lets go", Stick},
    {"back", "presses the back key", Back},
};

const Commands::StatePart ButtonsPart("buttons", Buttons);
const Commands::StatePart TextsPart("texts", Texts);

}  // namespace
