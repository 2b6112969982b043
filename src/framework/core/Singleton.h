// The three ways a manager is reached. Every instance belongs to one run; all are for the main thread only.
#pragma once

#include "engine/scene/World.h"

inline namespace Corvane {

// A plain object, made on first use.
template <class T>
class Singleton {
public:
    static T& I() {
        static RunLocal<T> singleton;
        return *singleton;
    }
};

// A component that is found in the loaded scenes or, failing that, made with its defaults.
// `SingletonMono<Subclass>::I()` reaches a subclass without deriving from this again.
template <class T, class Base = Component>
class SingletonMono : public Base {
public:
    static Ref<T> Instance() {
        if (!Cached()) Cached() = World::Find<T>();
        if (!Cached()) Cached() = Object::Create("[@" + std::string(TypeName<T>()) + "]")->template AddComponent<T>();
        return Cached();
    }
    static T& I() { return *Instance(); }
    // Neither searches nor creates.
    static bool IsInstanceValid() { return bool(Cached()); }

private:
    static Ref<T>& Cached() {
        static RunLocal<Ref<T>> singleton;
        return *singleton;
    }
};

// A component that registers itself when it wakes, unless another already has. It is never made on demand.
template <class T>
class ManualSingletonMono : public Component {
public:
    static Ref<T> Instance() { return Registered(); }
    // Throws when none is registered.
    static T& I() { return *Registered(); }
    static bool IsInstanceValid() { return bool(Registered()); }

    void Awake() override {
        if (!Registered()) Registered() = static_cast<T*>(this);
    }
    void OnDestroy() override {
        if (Registered().Get() == this) Registered() = nullptr;
    }

private:
    static Ref<T>& Registered() {
        static RunLocal<Ref<T>> instance;
        return *instance;
    }
};

}  // namespace Corvane
