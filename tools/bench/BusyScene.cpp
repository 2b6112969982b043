// The engine's own cost, in a frame that is busier than any of the game's. Nothing is drawn.
#include <benchmark/benchmark.h>

#include "bench/BenchRun.h"
#include "engine/assets/Resources.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"

namespace {

// Each group loads one part of the engine: updates, routines, tweens, and the making and
// destroying of objects.
constexpr int Movers = 2000;
constexpr int Waiters = 1000;
constexpr int Tweens = 500;
constexpr int CopiesAFrame = 20;

class BusyMover : public Component {
public:
    void Update() override { Obj().Translate(Vec2(1, 0.5f) * Time::Delta()); }
};
REGISTER_COMPONENT(BusyMover);

class BusyWaiter : public Component {
public:
    void OnEnable() override { StartRoutine(CRWait()); }

private:
    // It never ends, so each waiter keeps one routine waking and waiting for the whole run.
    Routine CRWait() {
        while (true) co_await Seconds(0.1f);
    }
};

// The root and its four parts make 5 objects, so 20 copies build 100 objects a frame.
constexpr const char* FiveObjects = R"({
    "BusyMover": {},
    "children": [{"name": "Part${n}", "position": [1, 2], "SpriteRenderer": {}, "repeat": 4}]
})";

void BusyScene(benchmark::State& state) {
    // This comes first because it starts the world in which the objects below are created.
    BenchRun run("Scenes/Empty");
    for (int i = 0; i < Movers; ++i) Object::Create("Mover")->AddComponent<BusyMover>();
    for (int i = 0; i < Waiters; ++i) Object::Create("Waiter")->AddComponent<BusyWaiter>();
    // Endless loops keep the number of running tweens level however many iterations are timed.
    for (int i = 0; i < Tweens; ++i)
        Tween::Move(*Object::Create("Tweened"), {100, 50}, 2).SetLoops(Tween::Forever, Loop::Yoyo);

    // Parsed once outside the loop, so that only instantiation is timed.
    const Template original = Resources::ParseTemplate(FiveObjects);
    std::array<Ref<Object>, CopiesAFrame> copies;
    for ([[maybe_unused]] const auto iteration : state) {
        for (Ref<Object>& copy : copies) {
            // The first iteration has nothing to destroy; later ones replace the copies of the
            // frame before.
            if (copy) copy->Destroy();
            copy = original.Instantiate();
        }
        World::I().Step(Time::FixedDelta);
    }
    state.counters["objects"] = World::I().CountObjects();
    run.Finish(state);
}
BENCHMARK(BusyScene)->Unit(benchmark::kMillisecond);

}  // namespace
