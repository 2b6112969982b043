/*
 * Drives one run of the game frame by frame. `Step` advances the clock, starts new components,
 * takes the fixed steps and then alternates between systems and components up to drawing; deletion
 * comes last, so objects doomed during the frame stay valid until then. Lists that callbacks may
 * extend are walked by index and hold Refs, which show when their target is gone. Callbacks run
 * inside `Guard`, so an exception from one is reported and the others still get their turn.
 */
#include "engine/scene/World.h"

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/draw/Camera.h"
#include "engine/draw/DrawList.h"
#include "engine/input/Input.h"
#include "engine/platform/AudioOut.h"
#include "engine/platform/Http.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/RoutineRunner.h"

namespace {
constexpr size_t MaxKeptFaults = 100;
World* sCurrent = nullptr;
}  // namespace

const Platform& GetPlatform() { return *World::I().mPlatform; }

// Systems enrol in order of first use, which is also the order in which each phase calls them.
System::System() { World::I().mSystems.emplace_back(this); }

World::World(const Platform& platform)
    : mPlatform(std::make_unique<Platform>(platform)),
      mRoutines(std::make_unique<RoutineRunner>()),
      mRoot(new Object("")) {
    // Comes before any shared state is touched, so a refused second World leaves the running one
    // as it was.
    if (sCurrent) throw std::logic_error("a run is already under way");
    Detail::DropRunLocals();
    sCurrent = this;
    Time::sState = {};
    Random::Rules() = RandomSource(platform.seed);
    Random::Cosmetic() = RandomSource(~platform.seed);
    // The root does not pass through `Place`, so it is marked active by hand.
    mRoot->mActiveInHierarchy = true;
    Object::Create("Main", *mRoot);
}

World::~World() {
    Clear();
    // After `Clear`, so that what `OnDestroy` callbacks store is saved too.
    Preferences::Save();
    mRoutines.reset();
    Detail::DropRunLocals();
    mRoot.reset();
    // Cleared last, because `I` throws without a run and the teardown above may still call it.
    sCurrent = nullptr;
}

World& World::I() {
    if (!sCurrent) throw std::logic_error("no run is under way");
    return *sCurrent;
}

bool World::IsRoot(const Object* object) { return sCurrent && object == sCurrent->mRoot.get(); }

void World::Step(double realSeconds, DrawList* drawing) {
    // The clock stands still here and destructions wait until the game resumes.
    if (IsSuspended()) {
        for (size_t i = 0; i < mSystems.size(); ++i)
            Guard(*mRoot, [&] { mSystems[i]->StepSuspended(float(realSeconds)); });
        if (drawing) Draw(*drawing);
        return;
    }
    const int fixedSteps = Time::BeginFrame(realSeconds);
    Input::BeginFrame();
    mPlatform->http.Poll();
    StartNewComponents();
    Time::sState.inFixedStep = true;
    // At normal scale a frame of 0.04 s takes two steps of 1/60 s and carries the rest over; a
    // short frame may take none.
    for (int step = 0; step < fixedSteps; ++step) Call(mFixedUpdaters, &Component::FixedUpdate);
    Time::sState.inFixedStep = false;
    Call(&System::HandleInput);
    Call(mUpdaters, &Component::Update);
    mRoutines->ResumeDue(false);
    Call(&System::Animate);
    Call(mAnimators, &Component::Animate);
    // What is due is doomed here, so that `LateUpdate` sees a delayed end coming as it does any other.
    std::erase_if(mDelayed, [](const DelayedDestruction& entry) {
        if (entry.object && entry.time <= Time::PreciseNow()) entry.object->Destroy();
        // Also drops entries whose object was doomed or deleted in another way.
        return !entry.object || entry.object->mDoomed;
    });
    Call(mLateUpdaters, &Component::LateUpdate);
    Call(&System::Layout);
    if (drawing) Draw(*drawing);
    mRoutines->ResumeDue(true);
    RunDestructions();
}

void World::Draw(DrawList& list) const {
    list.Reset(mScreenSize);
    if (const Ref<Camera> camera = Camera::Main()) camera->Draw(list);
    for (const Ref<System>& system : mSystems) Guard(*mRoot, [&] { system->Draw(list); });
}

void World::SetSuspended(bool suspended) {
    const bool was = IsSuspended();
    // Two suspensions and one resume leave 1, which tells nobody anything. A resume too many stays
    // at 0.
    mSuspensions = std::max(0, mSuspensions + (suspended ? 1 : -1));
    if (was == IsSuspended()) return;
    Input::ReleaseAll();
    mPlatform->audio.SetSuspended(suspended);
    Notify([suspended](Component& component) { component.OnApplicationPause(suspended); });
    Preferences::Save();
}

void World::SetFocused(bool focused) {
    if (std::exchange(mFocused, focused) == focused) return;
    if (!focused) Input::ReleaseAll();
    Notify([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void World::Quit() {
    if (!std::exchange(mQuit, true)) Notify(&Component::OnApplicationQuit);
}

Ref<Object> World::LoadScene(std::string_view path) {
    // Loaded first, so that a load that throws leaves the active scene in place.
    const Template scene = Resources::LoadTemplate(path);
    // The scene is active before anything in it wakes, so that what its components create belongs to it.
    mActiveScene = scene.InstantiateAsleep(*mRoot);
    mActiveScene->SetActive(true);
    return mActiveScene;
}

Object& World::ActiveScene() const {
    if (mActiveScene) return *mActiveScene;
    // With no scene left the root itself answers, and a parentless object placed then becomes a
    // scene.
    return mRoot->ChildCount() > 0 ? mRoot->Child(0) : *mRoot;
}

Ref<Object> World::FindWithTag(std::string_view tag) {
    Ref<Object> found;
    I().Root().Walk(Search::Active, [&](Object& object) {
        // `Walk` cannot stop early, so the test on `found` keeps the first match in tree order.
        if (!found && object.tag == tag) found = object;
    });
    return found;
}

int World::CountObjects() const {
    // Starts at -1 because `Walk` also visits the root. Scenes do count.
    int count = -1;
    mRoot->Walk(Search::All, [&count](Object&) { ++count; });
    return count;
}

void World::Clear() {
    // Newest first. What a dying scene's callbacks create goes in a later turn.
    while (mRoot->ChildCount() > 0) DestroyNow(mRoot->Child(mRoot->ChildCount() - 1));
}

Object& World::Place(std::unique_ptr<Object> tree, Ref<Object> parent) {
    Object& placed = (parent ? *parent : ActiveScene()).Adopt(std::move(tree));
    // The whole tree is enlisted before the refresh, which may wake components that change it;
    // `Walk` needs it to hold still.
    placed.Walk(Search::All, [this](Object& object) {
        for (const auto& component : object.mComponents) Enlist(*component);
    });
    placed.RefreshActivity();
    return placed;
}

void World::Enlist(Component& component) {
    const ComponentType& type = component.Type();
    if (type.hasFixedUpdate) mFixedUpdaters.emplace_back(component);
    if (type.hasUpdate) mUpdaters.emplace_back(component);
    if (type.hasAnimate) mAnimators.emplace_back(component);
    if (type.hasLateUpdate) mLateUpdaters.emplace_back(component);
}

void World::ScheduleDestruction(Object& object, float afterSeconds) {
    // A delay of zero or less dooms the object for the end of this frame.
    if (afterSeconds > 0)
        mDelayed.push_back({object, Time::PreciseNow() + afterSeconds});
    else
        mDoomed.emplace_back(object);
}

void World::ReportFault(const Object& where, const std::exception& fault) {
    const std::string line = fmt::format("Fault in {}: {}", where.Path(), fault.what());
    Log::Write(Log::Level::Error, line);
    // Later faults are still logged, but no longer kept.
    if (mFaults.size() < MaxKeptFaults) mFaults.push_back(line);
    if (mFailure.empty() && dynamic_cast<const ContentError*>(&fault)) mFailure = fault.what();
}

void World::StartNewComponents() {
    for (size_t i = 0; i < mUnstarted.size(); ++i) {
        Component* component = mUnstarted[i].Get();
        // `mStarted` is set before the call, so a `Start` that throws is not tried again. A
        // component that is not live keeps it unset. Components that a `Start` adds to the list
        // are reached by this same loop.
        if (component && component->mLive && !std::exchange(component->mStarted, true))
            Guard(component->Obj(), [component] { component->Start(); });
    }
    mUnstarted.clear();
}

// Also closes the gaps that destroyed components have left in the list.
void World::Call(Components& components, void (Component::*callback)()) {
    size_t kept = 0;
    for (size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].Get();
        if (!component) continue;
        // Moved down before the callback, which may grow the list and reallocate it. With the
        // second of three gone, the third moves into its slot and the final size is 2. `kept`
        // never passes `i`, so no unvisited entry is overwritten.
        components[kept++] = components[i];
        if (component->mLive && component->mStarted) Guard(component->Obj(), [&] { (component->*callback)(); });
    }
    components.resize(kept);
}

void World::Call(void (System::*phase)()) {
    for (size_t i = 0; i < mSystems.size(); ++i) Guard(*mRoot, [&] { ((*mSystems[i]).*phase)(); });
}

void World::Notify(const std::function<void(Component&)>& notice) {
    // Walks a copied list, so a notice may change the tree. `mLive` is tested at each turn because
    // an earlier notice may have switched a component off.
    for (const Ref<Component>& component : mRoot->GetComponentsInChildren<Component>())
        if (component->mLive) Guard(component->Obj(), [&] { notice(*component); });
}

void World::RunDestructions() {
    // Repeats because `OnDestroy` may doom more. Each list is swapped for an empty one first, so
    // additions land in the next round.
    while (!mDoomed.empty() || !mRemovals.empty()) {
        for (const Ref<Component>& component : std::exchange(mRemovals, {})) {
            if (!component) continue;
            Retire(*component);
            std::erase_if(component->Obj().mComponents,
                          [doomed = component.Get()](const auto& own) { return own.get() == doomed; });
        }
        for (const Ref<Object>& object : std::exchange(mDoomed, {}))
            if (object) DestroyNow(*object);
    }
}

void World::DestroyNow(Object& object) {
    if (mActiveScene == &object) mActiveScene = nullptr;
    object.mDying = true;
    object.RefreshActivity();
    // Gathered before the first `OnDestroy`, since callbacks may change the tree during a walk.
    std::vector<Component*> components;
    object.Walk(Search::All, [&components](Object& part) {
        for (const auto& component : part.mComponents) components.push_back(component.get());
    });
    for (Component* component : components) Retire(*component);
    // The returned owner is dropped at once, which deletes the object and its subtree.
    object.Detach();
}

void World::Retire(Component& component) {
    // A component removed by itself and also inside a destroyed object is retired only once.
    if (std::exchange(component.mDying, true)) return;
    component.RefreshLife();
    // One that never woke gets no `OnDestroy`.
    if (component.mAwake) Guard(component.Obj(), [&component] { component.OnDestroy(); });
}
