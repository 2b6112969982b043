// Seeded random touches and keys, to find what no scenario thought of.
#include "driver/Command.h"
#include "driver/Hands.h"
#include "engine/base/Random.h"
#include "engine/base/RunLocal.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WidgetProbe.h"

namespace {

constexpr std::string_view Fingers[] = {"(monkey 1)", "(monkey 2)"};
constexpr float LongestPause = 0.4f;
constexpr float LongestHold = 0.8f;

// The chances of each kind of move; what is left is a quick tap.
constexpr float KeyChance = 0.12f;
constexpr float DragChance = 0.12f;
constexpr float HoldChance = 0.08f;
constexpr float TwoFingerChance = 0.08f;
// That a finger comes down anywhere, rather than on something that can be pressed.
constexpr float StrayChance = 0.12f;

// It has a source of its own, so that its choices take nothing from the game's.
class Monkey {
public:
    void MakeMove(Driver& driver, double secondsLeft) {
        const double end = driver.SecondsRun() + secondsLeft;
        const auto waitUpTo = [&](float seconds) {
            driver.Wait(std::min<double>(mRandom.Range(0.0f, seconds), end - driver.SecondsRun()));
        };

        const Key key = Key(mRandom.Range(0, int(Key::Other) + 1));
        float roll = mRandom.Value();
        if ((roll -= KeyChance) < 0) {
            Input::Post(key, true);
            waitUpTo(LongestHold);
        } else {
            Hands::Press(Fingers[0], Target());
            if ((roll -= DragChance) < 0) {
                driver.Step();
                Hands::Move(Fingers[0], Anywhere());
                waitUpTo(LongestHold);
            } else if ((roll -= HoldChance) < 0) {
                waitUpTo(LongestHold);
            } else if (roll < TwoFingerChance) {
                Hands::Press(Fingers[1], Target());
            }
        }
        Input::Post(key, false);
        for (const std::string_view finger : Fingers) Hands::Lift(finger);
        driver.Step();
        waitUpTo(LongestPause);
    }

private:
    Vec2 Anywhere() { return Canvas::Size() * (Vec2{mRandom.Value(), mRandom.Value()} - 0.5f); }

    Vec2 Target() {
        const std::vector<Ref<Object>> pressables = WidgetProbe::Pressables();
        if (pressables.empty() || mRandom.Value() < StrayChance) return Anywhere();
        return WidgetProbe::TouchPoint(*pressables[mRandom.Range(0, int(pressables.size()))]);
    }

    RandomSource mRandom{RandomSource(GetPlatform().seed).Next()};
};

void RunMonkey(const Call& call) {
    static RunLocal<Monkey> monkey;
    const double end = call.driver.SecondsRun() + call.Number(0);
    while (call.driver.SecondsRun() < end) monkey->MakeMove(call.driver, end - call.driver.SecondsRun());
}

const Commands::Table Added{{"monkey S", "makes seeded random touches and key presses for S seconds", RunMonkey}};

}  // namespace
