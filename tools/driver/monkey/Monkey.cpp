#include "driver/monkey/Monkey.h"

#include "driver/Driver.h"
#include "driver/Hands.h"
#include "driver/SimplePlayer.h"
#include "driver/monkey/Watchdog.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WidgetProbe.h"

namespace {

constexpr std::string_view Fingers[] = {"(monkey 1)", "(monkey 2)"};
// In seconds.
constexpr float LongestPause = 0.4f;
constexpr float LongestHold = 0.8f;
constexpr float LongestBout = 3;
constexpr float LongestStare = 8;

// The chances of each kind of move; what is left is a quick tap.
constexpr float KeyChance = 0.1f;
constexpr float DragChance = 0.12f;
constexpr float HoldChance = 0.08f;
constexpr float TwoFingerChance = 0.12f;
// That a finger comes down anywhere, rather than on something that can be pressed.
constexpr float StrayChance = 0.1f;
// That the next move follows in the next frame.
constexpr float HasteChance = 0.2f;
// That it sits still long enough for an ad or a late button.
constexpr float StareChance = 0.04f;
constexpr float AdStareChance = 0.7f;
// In a fight: that a move is any touch at all, and that it is a bout of sensible play.
constexpr float MeddleChance = 0.1f;
constexpr float BoutChance = 0.2f;

// Those named twice are pressed twice as often.
constexpr Key ControlKeys[] = {Key::Left, Key::Right, Key::Up, Key::Down, Key::J,     Key::J,
                               Key::K,    Key::L,     Key::I,  Key::I,    Key::Space, Key::Space};

}  // namespace

void Monkey::MakeMove(double end) {
    mEnd = end;
    if (Watchdog::IsFightOn() && !mDice.Chance(MeddleChance))
        WorkControls();
    else if (mDice.Chance(World::I().IsSuspended() ? AdStareChance : StareChance))
        WaitUpTo(LongestStare);
    else
        Meddle();
    LetGo();
    mDriver.Step();
    if (!mDice.Chance(HasteChance)) WaitUpTo(LongestPause);
}

void Monkey::Meddle() {
    float roll = mDice.Value();
    if ((roll -= KeyChance) < 0) {
        Input::Post(mDice.Chance(0.5f) ? Key::Escape : Key(mDice.Index(size_t(Key::Other) + 1)), true);
        return WaitUpTo(LongestHold);
    }
    Hands::Press(Fingers[0], Target());
    if ((roll -= DragChance) < 0) {
        mDriver.Step();
        Hands::Move(Fingers[0], Anywhere());
        WaitUpTo(LongestHold);
    } else if ((roll -= HoldChance) < 0) {
        WaitUpTo(LongestHold);
    } else if (roll < TwoFingerChance) {
        Hands::Press(Fingers[1], Target());
    }
}

// A held key over sensible play is what leads to the charge, the dash attack and the counter.
void Monkey::WorkControls() {
    Input::Post(mDice.Pick(ControlKeys), true);
    if (mDice.Chance(BoutChance))
        return SimplePlayer::Fight(mDriver,
                                   std::min<double>(mDice.Range(0.0f, LongestBout), mEnd - mDriver.SecondsRun()));
    Input::Post(mDice.Pick(ControlKeys), true);
    WaitUpTo(LongestHold);
}

void Monkey::WaitUpTo(float seconds) {
    mDriver.Wait(std::min<double>(mDice.Range(0.0f, seconds), mEnd - mDriver.SecondsRun()));
}

void Monkey::LetGo() {
    for (int key = 0; key <= int(Key::Other); ++key) Input::Post(Key(key), false);
    for (const std::string_view finger : Fingers) Hands::Lift(finger);
}

Vec2 Monkey::Anywhere() { return Canvas::Size() * (Vec2{mDice.Value(), mDice.Value()} - 0.5f); }

// The less worn of two that are drawn.
Vec2 Monkey::Target() {
    const std::vector<Ref<Object>> pressables = WidgetProbe::Pressables();
    if (pressables.empty() || mDice.Chance(StrayChance)) return Anywhere();
    Ref<Object> target = mDice.Pick(pressables);
    if (const Ref<Object> other = mDice.Pick(pressables); mPresses[other->Path()] < mPresses[target->Path()])
        target = other;
    ++mPresses[target->Path()];
    return WidgetProbe::TouchPoint(*target);
}
