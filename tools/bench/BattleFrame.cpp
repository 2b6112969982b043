// One frame of a fight in which both fighters' beams are out, with its draw list built.
#include "BenchRun.h"
#include "battle/BattleManager.h"
#include "battle/fighter/BaseCharacter.h"
#include "battle/states/UltimateState.h"
#include "engine/draw/DrawList.h"
#include "engine/scene/World.h"
#include "host/draw/Fonts.h"
#include "host/draw/Renderer.h"
#include "host/system/StandardFolders.h"

namespace {

constexpr double Patience = 10;

bool IsStruggling() { return BattleManager::I().Player().ultimateSkillState->IsStruggling(); }

bool StartStruggle(Driver& driver) {
    BattleManager& battle = BattleManager::I();
    const auto isCalm = [&battle] {
        return battle.Player().stateID() == StateID::IdleStateID && battle.Npc().stateID() == StateID::IdleStateID;
    };
    driver.WaitUntil(isCalm, Patience);
    for (const char* command : {"set p1.x -60", "set p2.x 60", "set p1.ki 100", "set p2.ki 100"}) driver.Run(command);
    battle.Player().TryUltimate();
    battle.Npc().TryUltimate();
    return driver.WaitUntil(IsStruggling, Patience);
}

void BattleFrame(benchmark::State& state) {
    BenchRun run;
    run.driver.Run("battle TRAINING 19 0");
    run.driver.Run("wait 3");
    Fonts fonts(AssetFolders());
    GraphicsDevice device;
    Renderer renderer(device, fonts);
    DrawList list;
    for ([[maybe_unused]] const auto iteration : state) {
        if (!IsStruggling()) {
            state.PauseTiming();
            if (!StartStruggle(run.driver)) return state.SkipWithError("the beams have not met");
            state.ResumeTiming();
        }
        World::I().Step(Time::FixedDelta, &list);
    }
    renderer.Draw(list);
    state.counters["draw_calls"] = renderer.DrawCalls();
    state.counters["objects"] = World::I().CountObjects();
    run.Finish(state);
}
BENCHMARK(BattleFrame)->Unit(benchmark::kMillisecond);

}  // namespace
