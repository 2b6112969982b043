// A static that belongs to one run of the game: made on first use, dropped when the run ends.
// Write `static inline RunLocal<int> sCount{1};` and use `*sCount`.
#pragma once

#include <functional>
#include <memory>

namespace Detail {
void AtEndOfRun(std::function<void()> drop);
// Drops every value, newest first.
void DropRunLocals();
}  // namespace Detail

template <class T>
class RunLocal {
public:
    RunLocal() : mMake([] { return std::make_unique<T>(); }) {}
    explicit RunLocal(T initial) : mMake([initial] { return std::make_unique<T>(initial); }) {}
    RunLocal(const RunLocal&) = delete;

    T& operator*() {
        if (!mValue) {
            mValue = mMake();
            Detail::AtEndOfRun([this] { mValue.reset(); });
        }
        return *mValue;
    }
    T* operator->() { return &**this; }

private:
    std::function<std::unique_ptr<T>()> mMake;
    std::unique_ptr<T> mValue;
};
