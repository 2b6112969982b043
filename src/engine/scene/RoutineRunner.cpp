/*
 * Turns `co_await` into scheduling. Each `await_transform` records a wait on its RoutineRun, and
 * the frame loop later asks `IsDue` and calls `Resume`, which runs the innermost coroutine of the
 * stack until a new wait is recorded or the stack is empty. `Enter` sets the promise's `run`
 * before the coroutine first resumes, which every wait depends on.
 */
#include "engine/scene/RoutineRunner.h"

#include "engine/scene/World.h"

namespace {
// Keeps a wait of a whole number of frames from taking one more through rounding.
constexpr double TimeTolerance = 1e-5;
}  // namespace

RoutineHandle::operator bool() const { return mRun && !mRun->IsOver(); }

void RoutineHandle::Stop() const {
    if (mRun) mRun->Stop();
}

Routine::Wait Routine::promise_type::await_transform(Seconds wait) {
    run->WaitFor(RoutineRun::Wake::GameTime, Time::PreciseNow() + wait.length);
    return {};
}

Routine::Wait Routine::promise_type::await_transform(UnscaledSeconds wait) {
    run->WaitFor(RoutineRun::Wake::UnscaledTime, Time::PreciseUnscaledNow() + wait.length);
    return {};
}

Routine::Wait Routine::promise_type::await_transform(NextFrame) { return await_transform(Seconds(0)); }

Routine::Wait Routine::promise_type::await_transform(EndOfFrame) {
    run->WaitFor(RoutineRun::Wake::EndOfFrame);
    return {};
}

Routine::Wait Routine::promise_type::await_transform(const Until& wait) {
    // A stopped run does not ask the condition: it suspends, so that no more of the routine runs.
    if (!run->IsOver() && wait.condition()) return {.over = true};
    run->WaitFor(RoutineRun::Wake::Condition, 0, wait.condition);
    return {};
}

Routine::Wait Routine::promise_type::await_transform(RoutineHandle other) {
    const Until ended([other] { return !other; });
    return await_transform(ended);
}

Routine::Wait Routine::promise_type::await_transform(Routine& inner) {
    // Records no wait, so `Advance` goes straight on with the inner routine in the same frame.
    run->Enter(std::move(inner));
    return {};
}

RoutineRun::RoutineRun(Component& host, Routine routine) : mHost(host) { Enter(std::move(routine)); }

void RoutineRun::Enter(Routine inner) {
    inner.mFrame.promise().run = this;
    mStack.push_back(std::move(inner));
}

void RoutineRun::WaitFor(Wake wake, double time, std::function<bool()> condition) {
    mWaiting = true;
    mWake = wake;
    // A wait of 0.5 s begun at 2.0 is due from 2.49999.
    mWakeTime = time - TimeTolerance;
    mWaitFrame = Time::Frame();
    mCondition = std::move(condition);
}

bool RoutineRun::IsDue(bool atEndOfFrame) {
    if (mOver || atEndOfFrame != (mWake == Wake::EndOfFrame)) return false;
    if (atEndOfFrame) return true;
    // Holds even a wait of 0 s until the next frame. `EndOfFrame` returned above, so it can end in
    // the frame it began.
    if (mWaitFrame == Time::Frame()) return false;
    if (mWake == Wake::Condition) return true;
    return (mWake == Wake::GameTime ? Time::PreciseNow() : Time::PreciseUnscaledNow()) >= mWakeTime;
}

void RoutineRun::Resume() {
    // While this is set, `Stop` only marks the run as over, since destroying a coroutine that is
    // executing is undefined. The unwinding follows below.
    mExecuting = true;
    if (!World::Guard(mHost->Obj(), [this] { Advance(); })) mOver = true;
    mExecuting = false;
    if (mOver) Unwind();
}

void RoutineRun::Advance() {
    if (mCondition && !mCondition()) return;
    mWaiting = false;
    while (!mWaiting && !mOver) {
        // A copy, because the resumed coroutine may enter another and make `mStack` reallocate.
        const Routine::Frame frame = mStack.back().mFrame;
        frame.resume();
        if (!frame.done()) continue;
        // Ends the whole run: the routines that await this one are unwound without a chance to
        // catch it.
        if (frame.promise().fault) std::rethrow_exception(frame.promise().fault);
        mStack.pop_back();
        mOver |= mStack.empty();
    }
}

void RoutineRun::Stop() {
    if (std::exchange(mOver, true)) return;
    if (!mExecuting) Unwind();
}

void RoutineRun::Unwind() {
    mOver = true;
    mCondition = nullptr;
    while (!mStack.empty()) mStack.pop_back();
}

RoutineRun& RoutineRunner::Add(Component& host, Routine routine) {
    return *mRuns.emplace_back(std::make_unique<RoutineRun>(host, std::move(routine)));
}

void RoutineRunner::ResumeDue(bool atEndOfFrame) {
    // The count is taken first, so routines added meanwhile wait for a later pass.
    for (size_t i = 0, count = mRuns.size(); i < count; ++i)
        if (mRuns[i]->IsDue(atEndOfFrame)) mRuns[i]->Resume();
    if (atEndOfFrame) std::erase_if(mRuns, [](const auto& run) { return run->IsOver(); });
}
