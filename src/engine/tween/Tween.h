// A handle to a change over time; it tests false once the change is over. A tween first moves in the next
// tween phase, takes its starting value then (after its delay), runs on while its target is inactive and dies
// with it. The default ease is OutQuad.
//
//     Tween::Scale(Obj(), 1, 0.3f).SetEase(Ease::OutBack).OnComplete([this] { Close(); });
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/tween/Ease.h"

class Drawable;
class Object;
class TweenRun;

enum class Loop { Restart, Yoyo };

struct Shake {
    float strength = 1;
    // Turns a second.
    int vibrato = 10;
    // How far each turn may stray from straight back, in degrees.
    float randomness = 90;
    bool fadeOut = true;
    // To whole units.
    bool snapping = false;
};

class Tween {
public:
    static constexpr int Forever = -1;
    using Target = Ref<const Tracked>;

    Tween() = default;

    // These have the object as their target.
    static Tween Move(Object& object, Vec2 to, float seconds);
    static Tween MoveX(Object& object, float to, float seconds);
    static Tween LocalMoveX(Object& object, float to, float seconds);
    // A straight move with `jumps` arcs of height `power` on top of it. Linear by default.
    static Tween Jump(Object& object, Vec2 to, float power, int jumps, float seconds);
    static Tween Scale(Object& object, Vec2 to, float seconds);
    static Tween Scale(Object& object, float to, float seconds) { return Scale(object, Vec2(to), seconds); }
    // To a local angle, the whole way: 720 from 0 turns twice.
    static Tween Rotate(Object& object, float toDegrees, float seconds);
    // Both end where they began.
    static Tween ShakePosition(Object& object, float seconds, const Shake& shake);
    static Tween ShakeScale(Object& object, float seconds, const Shake& shake);

    // These have the drawable as their target.
    static Tween Fade(Drawable& drawable, float toAlpha, float seconds);
    static Tween Tint(Drawable& drawable, Color to, float seconds);

    // Any float, Vec2 or Color: `get` gives the starting value and `set` takes each new one.
    template <class T, class Get, class Set>
    static Tween Property(Target target, Get get, Set set, T to, float seconds);
    // Calls `set` with values from `from` to `to`.
    static Tween Value(Target target, float from, float to, float seconds, std::function<void(float)> set);
    static Tween DelayedCall(Target target, float seconds, Action action);

    // An empty timeline, filled by the four operations after it. A tween in it obeys the sequence's handle only.
    static Tween Sequence(Target target);
    Tween Append(Tween next) const;
    // Starts with the one appended last.
    Tween Join(Tween other) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action action) const;

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, Loop kind = Loop::Restart) const;
    // Ignores the time scale.
    Tween SetUnscaled(bool unscaled = true) const;
    // Takes the given seconds as a speed, in units a second. Not inside a sequence.
    Tween SetSpeedBased() const;
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;

    explicit operator bool() const;
    // Stops where it is, without completing.
    void Kill() const;
    // Jumps to the end and completes; an endless one is killed.
    void Complete() const;
    static void KillAll(const Tracked& target);
    static void CompleteAll(const Tracked& target);
    static int CountRunning();

    // What a tween changes. `Begin` takes the starting value and answers the distance to go.
    struct Change {
        virtual ~Change() = default;
        virtual float Begin() = 0;
        virtual void Apply(float progress) = 0;
    };

    static Tween Start(Target target, float seconds, std::unique_ptr<Change> change);

private:
    explicit Tween(Ref<TweenRun> run) : mRun(run) {}
    template <class Edit>
    Tween With(Edit edit) const;

    Ref<TweenRun> mRun;
};

template <class T, class Get, class Set>
Tween Tween::Property(Target target, Get get, Set set, T to, float seconds) {
    struct Blend final : Change {
        Blend(Get getter, Set setter, T end) : get(std::move(getter)), set(std::move(setter)), to(end) {}
        float Begin() override {
            from = get();
            if constexpr (std::same_as<T, Color>)
                return 1;
            else
                return glm::length(to - from);
        }
        void Apply(float progress) override { set(progress == 1 ? to : Lerp(from, to, progress)); }

        Get get;
        Set set;
        T from{}, to;
    };
    return Start(target, seconds, std::make_unique<Blend>(std::move(get), std::move(set), to));
}
