// The engine's side of routines: the state of each running one, and the list that the frame loop resumes.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Routine.h"

class Component;

class RoutineRun : public Tracked {
public:
    enum class Wake { GameTime, UnscaledTime, Condition, EndOfFrame };

    RoutineRun(Component& host, Routine routine);
    ~RoutineRun() override { Unwind(); }

    bool IsOver() const { return mOver; }
    bool IsDue(bool atEndOfFrame);
    void Resume();
    void Stop();

    void Enter(Routine inner);
    void WaitFor(Wake wake, double time = 0, std::function<bool()> condition = {});

private:
    void Advance();
    void Unwind();

    Ref<Component> mHost;
    // The started routine first, then each one that is awaited by the one before.
    std::vector<Routine> mStack;
    std::function<bool()> mCondition;
    double mWakeTime = 0;
    long mWaitFrame = 0;
    Wake mWake = Wake::GameTime;
    bool mWaiting = false;
    bool mExecuting = false;
    bool mOver = false;
};

class RoutineRunner {
public:
    RoutineRun& Add(Component& host, Routine routine);
    void ResumeDue(bool atEndOfFrame);

private:
    std::vector<std::unique_ptr<RoutineRun>> mRuns;
};
