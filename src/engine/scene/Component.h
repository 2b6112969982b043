// One piece of an object's behaviour. The engine calls the callbacks below, each inside a guard that reports
// a fault and goes on. A component's routines stop when its object is deactivated or it is destroyed.
#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"

class FieldList;

class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;

    // Lists what templates may set. The one list serves loading, copying and checking.
    virtual void Fields(FieldList&) {}

    // Inside the call that first makes the object active, when the whole template is in place.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // At the beginning of the first frame after that; no per-frame callback comes earlier.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    // With the tweens, between the routines and `LateUpdate`.
    virtual void Animate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    // Only for a component that has woken.
    virtual void OnDestroy() {}
    virtual void OnParentChanged() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    Object& Obj() const { return *mObject; }
    const ComponentType& Type() const { return *mType; }
    // Shows or hides the whole object.
    void SetActive(bool active) { mObject->SetActive(active); }
    template <class T>
    Ref<T> GetComponent() const {
        return mObject->GetComponent<T>();
    }

    // Switches this component alone. Its routines run on.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return mEnabled; }
    // Between `OnEnable` and `OnDisable`.
    bool IsLive() const { return mLive; }
    // Takes this component off its object at the end of the frame.
    void Remove();

    // Runs the routine up to its first wait. On an inactive object nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    // Runs `action` once that much game time has passed, as a routine of this component.
    RoutineHandle After(float seconds, Action action);
    void StopAllRoutines();

private:
    friend class Object;
    friend class World;
    friend class TreeBuilder;

    // Runs whichever of `Awake`, `OnEnable` and `OnDisable` are due.
    void RefreshLife();
    bool IsOnActiveObject() const { return mObject->IsActiveInHierarchy() && !mDying; }

    Object* mObject = nullptr;
    const ComponentType* mType = nullptr;
    bool mEnabled = true;
    bool mAwake = false;
    bool mLive = false;
    bool mStarted = false;
    bool mDying = false;
    std::vector<RoutineHandle> mRoutines;
};
