/*
 * Queues routines under a lock from any thread and starts them in Update.
 */
#include "framework/core/MainThreadDispatcher.h"

REGISTER_COMPONENT(MainThreadDispatcher);

namespace {

Routine ActionWrapper(Action action) {
    // Runs before the first wait, so the action is done as soon as its routine starts.
    action();
    co_await NextFrame();
}

}  // namespace

void MainThreadDispatcher::Enqueue(Routine routine) {
    const std::scoped_lock lock(mLock);
    mExecutionQueue.push_back(std::move(routine));
}

void MainThreadDispatcher::Enqueue(Action action) { Enqueue(ActionWrapper(std::move(action))); }

void MainThreadDispatcher::Update() {
    const std::scoped_lock lock(mLock);
    while (!mExecutionQueue.empty()) {
        // Taken off the queue before it starts, since a started routine may enqueue more.
        Routine next = std::move(mExecutionQueue.front());
        mExecutionQueue.pop_front();
        StartRoutine(std::move(next));
    }
}
