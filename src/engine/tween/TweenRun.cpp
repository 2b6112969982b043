/*
 * Moves tweens and the sequences made of them. Animate advances each run the system owns; Seek
 * turns its elapsed time into a loop number and a time within that loop, and Show applies the
 * eased value. A sequence hands its own time on to its parts through ShowParts, which calls Seek
 * on each, so sequences can be nested.
 */
#include "engine/tween/TweenRun.h"

#include <limits>

namespace {
// Keeps a tween of a whole number of frames from taking one more through rounding.
constexpr double TimeTolerance = 1e-5;
}  // namespace

void TweenRun::Complete() {
    if (IsOver()) return;
    // Seeking past any finite end applies the last values and raises the callbacks. An endless run
    // has no end to show and is only marked as finished.
    if (loops != Tween::Forever) Seek(std::numeric_limits<double>::max());
    finished = true;
}

void TweenRun::AddPart(std::unique_ptr<TweenRun> part, float startSeconds) {
    // The length is read now, so a part needs its delay and loops set before it is added. A
    // shorter joined part leaves the duration as it was.
    duration = std::max(duration, startSeconds + part->TotalSeconds());
    mParts.push_back({startSeconds, std::move(part)});
}

void TweenRun::Begin() {
    const float distance = change ? change->Begin() : 0;
    // With speed the duration held units a second until now: 300 units at 100 become 3 seconds.
    if (speedBased) duration = duration > 0 ? distance / duration : 0;
}

void TweenRun::Seek(double elapsed) {
    const double time = elapsed - delay;
    if (time < -TimeTolerance) return;
    // Once only, and before the end is worked out, since Begin may change the duration.
    if (!std::exchange(mBegun, true)) Begin();

    const bool ends = duration <= 0 || (loops != Tween::Forever && time + TimeTolerance >= double(duration) * loops);
    // With loops of 0.5 seconds, a time of 1.2 falls in cycle 2, 0.2 seconds in. At the end the
    // last cycle is shown at its full length, not the start of one more.
    const long cycle = ends ? std::max(loops, 1) - 1 : long(time / duration);
    if (cycle > mCycle && !mParts.empty()) {
        // Plays the old cycle out first, so that parts the frame jumped over still reach their end
        // and complete.
        Show(mCycle, duration);
        for (const Part& part : mParts) part.run->Rewind();
    }
    mCycle = cycle;
    Show(cycle, ends ? duration : float(time - double(cycle) * duration));
    if (onUpdate && !finished) onUpdate();
    // Marked before the callback, which therefore sees the tween as over.
    if (ends && !std::exchange(finished, true) && onComplete) onComplete();
}

void TweenRun::Show(long cycle, float seconds) {
    const bool backwards = loopKind == Loop::Yoyo && cycle % 2 == 1;
    const float forward = duration > 0 ? seconds / duration : 1;
    if (change) change->Apply(Eased(ease, backwards ? 1 - forward : forward));
    if (!mParts.empty()) ShowParts(backwards ? duration - seconds : seconds, backwards);
}

void TweenRun::ShowParts(float seconds, bool backwards) {
    for (size_t i = 0; i < mParts.size() && !finished; ++i) {
        // On the way back a part already passed is held at its start, so the earliest part must
        // come last to win where two change the same thing.
        const Part& part = mParts[backwards ? mParts.size() - 1 - i : i];
        const float local = seconds - part.start;
        TweenRun& run = *part.run;
        if (run.IsOver()) continue;
        if (!backwards)
            run.Seek(local);
        else if (local < run.TotalSeconds())
            run.Seek(std::max(local, run.delay));
    }
}

// Starting values are kept, so that every loop of a sequence covers the same ground.
void TweenRun::Rewind() {
    finished = false;
    mCycle = 0;
    for (const Part& part : mParts) part.run->Rewind();
}

void TweenSystem::Animate() {
    const Object& root = World::I().Root();
    // The count is taken beforehand, so tweens started by a callback wait for the next phase. The
    // index stays good when they make the list grow.
    for (size_t i = 0, count = mRuns.size(); i < count; ++i) {
        TweenRun* run = mRuns[i].get();
        if (!run || run->IsOver()) continue;
        const float seconds = run->unscaled ? Time::UnscaledDelta() : Time::Delta();
        if (!World::Guard(root, [&] { run->Advance(seconds); })) run->finished = true;
    }
    std::erase_if(mRuns, [](const auto& run) { return !run || run->IsOver(); });
}

std::unique_ptr<TweenRun> TweenSystem::Release(const TweenRun& run) {
    const auto found =
        std::find_if(mRuns.rbegin(), mRuns.rend(), [&run](const auto& own) { return own.get() == &run; });
    if (found == mRuns.rend()) throw std::logic_error("the tween is already part of a sequence");
    return std::move(*found);
}

std::vector<Ref<TweenRun>> TweenSystem::RunningOn(const Tracked* target) const {
    std::vector<Ref<TweenRun>> running;
    for (const auto& run : mRuns)
        if (run && !run->IsOver() && (!target || run->target == target)) running.emplace_back(*run);
    return running;
}
