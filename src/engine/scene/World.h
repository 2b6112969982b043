// One run of the game: it owns the scenes, turns the frame loop and catches faults. There is one at a time,
// and its end resets every run-wide value, so that another can start in the same process.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/RunLocal.h"
#include "engine/scene/Component.h"

class DrawList;
class RoutineRunner;
struct Platform;

// An engine module's share of the frame. `World::Use` makes one on first use; it lasts for the run.
class System : public Tracked {
public:
    System();

    // Before the components' `Update`.
    virtual void HandleInput() {}
    // Before the components' `Animate`.
    virtual void Animate() {}
    // After the components' `LateUpdate`.
    virtual void Layout() {}
    // In place of all the above while the game is suspended, for what runs over it.
    virtual void StepSuspended(float /*realSeconds*/) {}
    // Over what the camera sees.
    virtual void Draw(DrawList&) const {}
};

class World {
public:
    explicit World(const Platform& platform);
    World(const World&) = delete;
    ~World();

    static World& I();
    template <class T>
    static T& Use() {
        static RunLocal<T> system;
        return *system;
    }

    // Runs one frame, and draws it when given a list. While suspended, only `StepSuspended` runs.
    void Step(double realSeconds, DrawList* drawing = nullptr);
    // Draws things as they are now, and changes nothing.
    void Draw(DrawList& list) const;

    // In pixels.
    Vec2 ScreenSize() const { return mScreenSize; }
    void SetScreenSize(Vec2 pixels) { mScreenSize = pixels; }

    // Each of these tells every live component. Suspensions nest: the game resumes when the last one ends.
    void SetSuspended(bool suspended);
    void SetFocused(bool focused);
    void Quit();
    bool IsSuspended() const { return mSuspensions > 0; }
    int Suspensions() const { return mSuspensions; }
    bool IsFocused() const { return mFocused; }
    bool HasQuit() const { return mQuit; }

    // Adds a template as a scene beside the others and makes it the active one. Destroying it unloads it.
    Ref<Object> LoadScene(std::string_view path);
    // Where new objects without a parent go: the newest scene, or the first once that is gone.
    Object& ActiveScene() const;
    // The parent of all scenes, for searches.
    Object& Root() const { return *mRoot; }
    template <class T>
    static Ref<T> Find() {
        return I().Root().GetComponentInChildren<T>();
    }
    static Ref<Object> FindWithTag(std::string_view tag);
    int CountObjects() const;

    // Runs `work`; an exception is reported as a fault of `where`, and the answer is false.
    template <class Work>
    static bool Guard(const Object& where, Work&& work) {
        try {
            work();
            return true;
        } catch (const std::exception& fault) {
            I().ReportFault(where, fault);
            return false;
        }
    }
    // The first faults of the run.
    const std::vector<std::string>& Faults() const { return mFaults; }
    // The first fault that was a ContentError, which the run cannot go on after; empty while there is none. The
    // host ends the run when it sees one.
    const std::string& Failure() const { return mFailure; }
    // Destroys every scene, as the end of the run does; faults on the way can still be read.
    void Clear();

private:
    friend class Component;
    friend class Object;
    friend class System;
    friend class TreeBuilder;
    friend const Platform& GetPlatform();

    using Components = std::vector<Ref<Component>>;

    struct DelayedDestruction {
        Ref<Object> object;
        double time;
    };

    static bool IsRoot(const Object* object);
    Object& Place(std::unique_ptr<Object> tree, Ref<Object> parent);
    void Enlist(Component& component);
    void ScheduleDestruction(Object& object, float afterSeconds);
    void ReportFault(const Object& where, const std::exception& fault);

    void StartNewComponents();
    void Call(Components& components, void (Component::*callback)());
    void Call(void (System::*phase)());
    void Notify(const std::function<void(Component&)>& notice);
    void RunDestructions();
    void DestroyNow(Object& object);
    void Retire(Component& component);

    std::unique_ptr<const Platform> mPlatform;
    std::unique_ptr<RoutineRunner> mRoutines;
    std::unique_ptr<Object> mRoot;
    Ref<Object> mActiveScene;
    std::vector<Ref<System>> mSystems;
    Components mUnstarted, mFixedUpdaters, mUpdaters, mAnimators, mLateUpdaters, mRemovals;
    std::vector<Ref<Object>> mDoomed;
    std::vector<DelayedDestruction> mDelayed;
    std::vector<std::string> mFaults;
    std::string mFailure;
    Vec2 mScreenSize{1280, 720};
    int mSuspensions = 0;
    bool mFocused = true;
    bool mQuit = false;
};
