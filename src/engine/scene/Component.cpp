/*
 * Turns changes of activity into callbacks and keeps the handles of a component's routines.
 * `RefreshLife` compares the wanted state with the flags, so calling it again without a change
 * does nothing.
 */
#include "engine/scene/Component.h"

#include "engine/scene/RoutineRunner.h"
#include "engine/scene/World.h"

namespace {
Routine CRAfter(float seconds, Action action) {
    co_await Seconds(seconds);
    action();
}
}  // namespace

void Component::SetEnabled(bool enabled) {
    mEnabled = enabled;
    RefreshLife();
}

void Component::Remove() { World::I().mRemovals.emplace_back(this); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsOnActiveObject()) return {};
    std::erase_if(mRoutines, [](const RoutineHandle& handle) { return !handle; });
    RoutineRun& run = World::I().mRoutines->Add(*this, std::move(routine));
    // The handle is stored and copied before the routine runs, since its first stretch may start
    // or stop other routines and so change `mRoutines`.
    const RoutineHandle handle = mRoutines.emplace_back(&run);
    run.Resume();
    return handle;
}

RoutineHandle Component::After(float seconds, Action action) {
    return StartRoutine(CRAfter(seconds, std::move(action)));
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : std::exchange(mRoutines, {})) routine.Stop();
}

void Component::RefreshLife() {
    if (!IsOnActiveObject()) {
        StopAllRoutines();
    } else if (!std::exchange(mAwake, true)) {
        World::Guard(Obj(), [this] { Awake(); });
    }
    const bool live = mEnabled && IsOnActiveObject();
    // The flag is set before the callback, so a nested call sees the new state.
    if (std::exchange(mLive, live) == live) return;
    if (live && !mStarted) World::I().mUnstarted.emplace_back(this);
    World::Guard(Obj(), [this, live] { live ? OnEnable() : OnDisable(); });
}
