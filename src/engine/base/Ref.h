// Handles that go stale instead of dangling. A Ref tests false once its target is gone, also in a later run,
// and using an empty one throws. Main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

#include "engine/base/Names.h"

// The base of everything a Ref can point at. A copy is a new target.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

private:
    template <class T>
    friend class Ref;

    // Slots are recycled but never freed, so a stale handle can always read its slot's generation.
    struct Slot {
        uint64_t generation = 0;
        Slot* nextFree = nullptr;
    };

    static Slot* sFreeSlots;
    Slot* mSlot;
};

[[noreturn]] void ThrowEmptyRef(std::string_view type);

// A U* may be held where a T* is.
template <class U, class T>
concept HeldAs = std::convertible_to<U*, T*>;
template <class U, class T>
concept TrackedAs = std::derived_from<U, Tracked> && HeldAs<U, T>;

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <TrackedAs<T> U>
    Ref(U* target) : mTarget(target) {
        if (!target) return;
        mSlot = target->Tracked::mSlot;
        mGeneration = mSlot->generation;
    }
    template <TrackedAs<T> U>
    Ref(U& target) : Ref(&target) {}
    template <HeldAs<T> U>
    Ref(const Ref<U>& other) : mTarget(other.Get()), mSlot(other.mSlot), mGeneration(other.mGeneration) {}

    T* Get() const { return mSlot && mSlot->generation == mGeneration ? mTarget : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const {
        T* target = Get();
        if (!target) ThrowEmptyRef(TypeName<T>());
        return *target;
    }
    T* operator->() const { return &**this; }

    // Empty unless the target is a U.
    template <class U>
    Ref<U> As() const {
        Ref<U> cast;
        cast.mTarget = dynamic_cast<U*>(Get());
        cast.mSlot = mSlot;
        cast.mGeneration = mGeneration;
        return cast;
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class U>
    friend class Ref;

    T* mTarget = nullptr;
    const Tracked::Slot* mSlot = nullptr;
    uint64_t mGeneration = 0;
};

template <class T>
Ref(T*) -> Ref<T>;
