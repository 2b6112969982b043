// One frame of a fight under its HUD while both fighters' ultimates are out, with its draw list built.
#include <fmt/core.h>

#include "BenchRun.h"
#include "battle/BattleManager.h"
#include "battle/fighter/BaseCharacter.h"
#include "engine/draw/DrawList.h"
#include "engine/scene/World.h"
#include "host/draw/Fonts.h"
#include "host/draw/Renderer.h"
#include "host/system/StandardFolders.h"

namespace {

// The two whose ultimates cost most a frame.
constexpr int HeaviestFighters[] = {13, 10};
constexpr double Patience = 10;
// The part of an ultimate in which its fighter only winds up.
constexpr double WindUpSeconds = 1;

bool AreBothIn(StateID state) {
    const BattleManager& battle = BattleManager::I();
    return battle.Player().stateID() == state && battle.Npc().stateID() == state;
}

bool AreUltimatesOut() { return AreBothIn(StateID::UltimateSkillStateID); }

bool StartUltimates(Driver& driver) {
    driver.WaitUntil([] { return AreBothIn(StateID::IdleStateID); }, Patience);
    for (const char* command : {"set p1.x -60", "set p2.x 60", "set p1.ki 100", "set p2.ki 100"}) driver.Run(command);
    for (BaseCharacter* fighter : {&BattleManager::I().Player(), &BattleManager::I().Npc()}) {
        fighter->SetHP(fighter->maxHP);
        fighter->TryUltimate();
    }
    driver.Wait(WindUpSeconds);
    return AreUltimatesOut();
}

// The most that one frame takes, for as long as the ultimates last.
int MostDrawCalls() {
    Fonts fonts(AssetFolders());
    GraphicsDevice device;
    Renderer renderer(device, fonts);
    DrawList list;
    int most = 0;
    for (double seconds = 0; seconds < Patience && AreUltimatesOut(); seconds += Time::FixedDelta) {
        World::I().Step(Time::FixedDelta, &list);
        renderer.Draw(list);
        most = std::max(most, renderer.DrawCalls());
    }
    return most;
}

void BattleFrame(benchmark::State& state) {
    BenchRun run;
    run.driver.Run(fmt::format("battle TRAINING {} {}", HeaviestFighters[0], HeaviestFighters[1]));
    run.driver.Run("wait 6");
    if (!StartUltimates(run.driver)) return state.SkipWithError("the ultimates are not out");
    state.counters["objects"] = World::I().CountObjects();
    state.counters["draw_calls"] = MostDrawCalls();

    DrawList list;
    for ([[maybe_unused]] const auto iteration : state) {
        if (!AreUltimatesOut()) {
            state.PauseTiming();
            if (!StartUltimates(run.driver)) return state.SkipWithError("the ultimates are not out");
            state.ResumeTiming();
        }
        World::I().Step(Time::FixedDelta, &list);
    }
    run.Finish(state);
}
BENCHMARK(BattleFrame)->Unit(benchmark::kMillisecond);

}  // namespace
