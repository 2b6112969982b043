// The engine's side of tweens: the state of each one, and the system that moves them.
#pragma once

#include "engine/scene/World.h"
#include "engine/tween/Tween.h"

class TweenRun : public Tracked {
public:
    bool IsOver() const { return finished || !target; }
    // With its delay and its loops; an endless one counts a single loop.
    float TotalSeconds() const { return delay + duration * float(std::max(loops, 1)); }

    void Advance(float seconds) { Seek(mElapsed += seconds); }
    void Complete();
    void AddPart(std::unique_ptr<TweenRun> part, float startSeconds);
    float LastPartStart() const { return mParts.empty() ? 0 : mParts.back().start; }

    Tween::Target target;
    std::unique_ptr<Tween::Change> change;
    Action onUpdate, onComplete;
    float duration = 0;
    float delay = 0;
    int loops = 1;
    Loop loopKind = Loop::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool speedBased = false;
    bool finished = false;

private:
    struct Part {
        float start;
        std::unique_ptr<TweenRun> run;
    };

    void Begin();
    void Seek(double elapsed);
    void Show(long cycle, float seconds);
    void ShowParts(float seconds, bool backwards);
    void Rewind();

    std::vector<Part> mParts;
    double mElapsed = 0;
    long mCycle = 0;
    bool mBegun = false;
};

class TweenSystem final : public System {
public:
    void Animate() override;

    TweenRun& Add() { return *mRuns.emplace_back(std::make_unique<TweenRun>()); }
    // Hands a tween over to a sequence.
    std::unique_ptr<TweenRun> Release(const TweenRun& run);
    // Null stands for every target.
    std::vector<Ref<TweenRun>> RunningOn(const Tracked* target) const;

private:
    // A released tween leaves an empty entry until the end of the next phase.
    std::vector<std::unique_ptr<TweenRun>> mRuns;
};
