// Work handed to the main thread from any thread, run in order in the next frame. What a running action
// enqueues runs in the same frame, and an action that fails does not stop the others.
#pragma once

#include <deque>
#include <mutex>

#include "framework/core/Singleton.h"

inline namespace Corvane {

class MainThreadDispatcher : public SingletonMono<MainThreadDispatcher> {
public:
    void Update() override;

    void Enqueue(Routine routine);
    void Enqueue(Action action);

private:
    std::recursive_mutex mLock;
    std::deque<Routine> mExecutionQueue;
};

}  // namespace Corvane
