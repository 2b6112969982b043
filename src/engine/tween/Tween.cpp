/*
 * Builds tweens and edits them through handles. Start puts a new run into the TweenSystem, which
 * owns it, and the handle keeps only a Ref to it. The setters reach the run through With and
 * return the handle, so that calls can be chained. Append and Join move a run out of the system
 * into the parts of another run, which moves it from then on. Kill only marks a run as finished;
 * the system drops it at the end of Animate.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenRun.h"

namespace {
TweenSystem& Tweens() { return World::Use<TweenSystem>(); }
}  // namespace

Tween Tween::Start(Target target, float seconds, std::unique_ptr<Change> change) {
    TweenRun& run = Tweens().Add();
    run.target = target;
    run.duration = seconds;
    run.change = std::move(change);
    return Tween(run);
}

Tween Tween::Value(Target target, float from, float to, float seconds, std::function<void(float)> set) {
    // The getter ignores what is on show and answers `from`, so the change begins there even after
    // a delay.
    return Property(
        target, [from] { return from; }, std::move(set), to, seconds);
}

Tween Tween::DelayedCall(Target target, float seconds, Action action) {
    return Start(target, seconds, nullptr).OnComplete(std::move(action));
}

// No change and no length of its own: each added part stretches the duration as far as it needs.
Tween Tween::Sequence(Target target) { return Start(target, 0, nullptr); }

template <class Edit>
Tween Tween::With(Edit edit) const {
    if (mRun) edit(*mRun);
    return *this;
}

Tween Tween::Append(Tween next) const {
    // The duration so far is the new part's start: after one part of 0.5 seconds the next starts
    // at 0.5.
    return With([&](TweenRun& run) { run.AddPart(Tweens().Release(*next.mRun), run.duration); });
}

Tween Tween::Join(Tween other) const {
    return With([&](TweenRun& run) { run.AddPart(Tweens().Release(*other.mRun), run.LastPartStart()); });
}

Tween Tween::AppendInterval(float seconds) const { return Append(Start(mRun->target, seconds, nullptr)); }

Tween Tween::AppendCallback(Action action) const { return Append(DelayedCall(mRun->target, 0, std::move(action))); }

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenRun& run) { run.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenRun& run) { run.delay = seconds; });
}

Tween Tween::SetLoops(int count, Loop kind) const {
    return With([&](TweenRun& run) {
        // Anything below 0 is endless, and 0 counts as a single loop.
        run.loops = count < 0 ? Forever : std::max(count, 1);
        run.loopKind = kind;
    });
}

Tween Tween::SetUnscaled(bool unscaled) const {
    return With([&](TweenRun& run) { run.unscaled = unscaled; });
}

Tween Tween::SetSpeedBased() const {
    return With([](TweenRun& run) { run.speedBased = true; });
}

Tween Tween::OnUpdate(Action action) const {
    return With([&](TweenRun& run) { run.onUpdate = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
    return With([&](TweenRun& run) { run.onComplete = std::move(action); });
}

Tween::operator bool() const { return mRun && !mRun->IsOver(); }

void Tween::Kill() const {
    if (mRun) mRun->finished = true;
}

void Tween::Complete() const {
    if (mRun) mRun->Complete();
}

void Tween::KillAll(const Tracked& target) {
    for (const Ref<TweenRun>& run : Tweens().RunningOn(&target)) Tween(run).Kill();
}

void Tween::CompleteAll(const Tracked& target) {
    // The list is a copy, so an onComplete that starts new tweens does not disturb this loop.
    // Tweens inside a sequence are not in it and are reached only through the sequence's own
    // target.
    for (const Ref<TweenRun>& run : Tweens().RunningOn(&target)) Tween(run).Complete();
}

int Tween::CountRunning() { return int(Tweens().RunningOn(nullptr).size()); }
