// A timed sequence, written as a coroutine and run by `Component::StartRoutine`. It may await the waits below,
// another Routine (which then runs as part of it) or the handle of a running one.
//
// A routine is a named function with by-value parameters, never a capturing lambda. g++ 12 miscompiles a
// capturing lambda or an aggregate built inside a `co_await` expression: name it first, then await the name.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/base/Ref.h"

class RoutineRun;

// Game time. A wait of 0 s ends in the next frame.
struct Seconds {
    explicit Seconds(float seconds) : length(seconds) {}
    float length;
};

struct UnscaledSeconds {
    explicit UnscaledSeconds(float seconds) : length(seconds) {}
    float length;
};

struct NextFrame {
    explicit NextFrame() = default;
};

// After this frame's drawing.
struct EndOfFrame {
    explicit EndOfFrame() = default;
};

// Asked now, then once a frame. Only a named one can be awaited:
//     const Until loaded([this] { return mLoaded; });
//     co_await loaded;
struct Until {
    explicit Until(std::function<bool()> isMet) : condition(std::move(isMet)) {}
    std::function<bool()> condition;
};

// Tests true while its routine runs.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RoutineRun> run) : mRun(run) {}

    explicit operator bool() const;
    // A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    Ref<RoutineRun> mRun;
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct Wait {
        bool await_ready() const noexcept { return over; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
        bool over = false;
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { fault = std::current_exception(); }

        Wait await_transform(Seconds wait);
        Wait await_transform(UnscaledSeconds wait);
        Wait await_transform(NextFrame);
        Wait await_transform(EndOfFrame);
        Wait await_transform(const Until& wait);
        Wait await_transform(Until&&) = delete;
        Wait await_transform(RoutineHandle other);
        Wait await_transform(Routine& inner);
        Wait await_transform(Routine&& inner) { return await_transform(inner); }

        RoutineRun* run = nullptr;
        std::exception_ptr fault;
    };

    Routine(Routine&& other) noexcept : mFrame(std::exchange(other.mFrame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(mFrame, other.mFrame);
        return *this;
    }
    ~Routine() {
        if (mFrame) mFrame.destroy();
    }

private:
    friend class RoutineRun;

    explicit Routine(Frame frame) : mFrame(frame) {}

    Frame mFrame;
};
