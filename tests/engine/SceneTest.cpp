/*
 * Drives a world frame by frame and checks what runs in it, in what order, and what happens when
 * an object, a routine or a subscriber disappears in the middle. Diarist components write their
 * callbacks to one shared diary, which TakeDiary reads and empties; hooks let a test act from
 * within a callback. Several routines count how often they get going again, so a test can compare
 * counts after Step or Wait. Input and preferences are checked at the end.
 */
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Writes down each callback, and runs what a test has hooked to it.
struct Diarist : Component {
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void Animate() override { Note("Animate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

    // The entry is written before the hook runs, so a callback that destroys its own object or
    // throws is still recorded.
    void Note(const std::string& callback) {
        diary->push_back(callback);
        if (hooks.contains(callback)) hooks[callback]();
    }

    // Static, so the entries outlast the components that wrote them.
    static inline RunLocal<std::vector<std::string>> diary;
    std::map<std::string, Action> hooks;
};

std::vector<std::string> TakeDiary() { return std::exchange(*Diarist::diary, {}); }

Routine CRNote(Ref<Diarist> diarist) {
    co_await NextFrame();
    diarist->Note("routine");
    co_await EndOfFrame();
    diarist->Note("end of frame");
    diarist->Obj().Destroy();
}

// The action runs before the count goes up. One that throws leaves the count unchanged, while one
// that only stops the routine still gets counted, as the code runs on to the next co_await.
Routine CRCount(int* count, float seconds, Action each = {}) {
    for (;;) {
        co_await Seconds(seconds);
        if (each) each();
        ++*count;
    }
}

Routine CRNested(int* count, Action inside) { co_await CRCount(count, 0, inside); }

Routine CRWaitFor(const bool* flag, int* count) {
    const Until raised([flag] { return *flag; });
    co_await raised;
    ++*count;
}

Routine CRChain(const bool* flag, int* count) {
    co_await CRWaitFor(flag, count);
    co_await UnscaledSeconds(0.5f);
    ++*count;
}

using SceneTest = EngineTest;

TEST_F(SceneTest, AFrameRunsItsPhasesInOrder) {
    const Ref<Diarist> diarist = Spawn<Diarist>();
    EXPECT_THAT(TakeDiary(), ElementsAre("Awake", "OnEnable"));
    diarist->StartRoutine(CRNote(diarist));
    Step();
    // The routine destroys its object at the end of the frame, so the last two callbacks still
    // belong to this step.
    EXPECT_THAT(TakeDiary(), ElementsAre("Start", "FixedUpdate", "Update", "routine", "Animate", "LateUpdate",
                                         "end of frame", "OnDisable", "OnDestroy"));
    EXPECT_FALSE(diarist);
}

TEST_F(SceneTest, AComponentSleepsUntilItsObjectIsFirstActive) {
    const Ref<Object> parent = Object::Create("Parent");
    parent->SetActive(false);
    Object::Create("Child", parent)->AddComponent<Diarist>();
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre());
    // Awake comes once only, on the first switch to active. No Start appears, since no step
    // follows.
    for (const bool active : {true, false, true}) parent->SetActive(active);
    EXPECT_THAT(TakeDiary(), ElementsAre("Awake", "OnEnable", "OnDisable", "OnEnable"));
}

TEST_F(SceneTest, AnObjectMayBeDestroyedFromAnyOfItsOwnCallbacks) {
    for (const char* callback : {"Start", "FixedUpdate", "Update", "LateUpdate", "OnDisable", "OnDestroy"}) {
        const Ref<Object> parent = Object::Create("Parent");
        const Ref<Diarist> diarist = Object::Create("Child", parent)->AddComponent<Diarist>();
        // Asks three times over for the end of the same component: through its object, by itself
        // and through its parent. OnDestroy must still come just once.
        diarist->hooks[callback] = [=] {
            diarist->Obj().Destroy();
            diarist->Remove();
            parent->Destroy();
        };
        Step();
        // OnDisable and OnDestroy do not come up in a plain frame, so for those two the
        // destruction starts here.
        if (diarist) diarist->Obj().Destroy();
        Step();
        EXPECT_FALSE(parent) << callback;
        EXPECT_EQ(std::ranges::count(TakeDiary(), "OnDestroy"), 1) << callback;
    }
}

TEST_F(SceneTest, AHandleStaysStaleWhenItsSlotIsReusedOrTheRunEnds) {
    const Ref<Object> first = Object::Create("First");
    first->Destroy(0.1f);
    Step(5);
    EXPECT_TRUE(first);
    Step(2);
    const Ref<Object> second = Object::Create("Second");
    // The old handle must not reach the object that now has its slot.
    EXPECT_THROW(first->Path(), std::logic_error);
    Restart();
    EXPECT_FALSE(second);
}

TEST_F(SceneTest, AFaultIsReportedWithItsPathAndTheFrameGoesOn) {
    Spawn<Diarist>()->hooks["Update"] = [] { Ref<Object>()->Destroy(); };
    Spawn<Diarist>();
    Step();
    expectedFaults = 1;
    EXPECT_THAT(world->Faults(), ElementsAre(HasSubstr("Main/Diarist")));
    // One entry is from the diarist that failed, the other from its neighbour.
    EXPECT_EQ(std::ranges::count(TakeDiary(), "Update"), 2);
}

TEST_F(SceneTest, OnlyContentThatIsThereButCannotBeLoadedFailsTheRun) {
    assets.Write("Damaged.json", R"({"name": })");
    const std::pair<std::string, std::string> cases[] = {
        {"No/Such", ""}, {"Damaged", "install it again. Damaged: Damaged.json. Detail: parse error"}};
    for (const auto& [path, failure] : cases) {
        Spawn<Diarist>()->hooks["Update"] = [path] { Resources::LoadTemplate(path); };
        Step();
        EXPECT_EQ(world->Failure().empty(), failure.empty()) << path;
        EXPECT_THAT(world->Failure(), HasSubstr(failure));
        expectedFaults = 1;
        Restart();
    }
}

TEST_F(SceneTest, FixedStepsFollowScaledTimeAndIgnoreJitter) {
    Spawn<Diarist>();
    const auto stepsIn = [&](double seconds) {
        world->Step(seconds);
        return std::ranges::count(TakeDiary(), "FixedUpdate");
    };
    // Uneven frames of 0.0178, 0.0159 and 0.0159 s must give one step each, never none or two.
    for (int frame = 0; frame < 200; ++frame) ASSERT_EQ(stepsIn(frame % 3 ? 0.0159 : 0.0178), 1);
    // A pause of 30 s is not made up in full, as six steps is the limit.
    EXPECT_LE(stepsIn(30), 6);
    Time::SetScale(0);
    EXPECT_EQ(stepsIn(0.05), 0);
}

TEST_F(SceneTest, NothingRunsWhileSuspended) {
    Spawn<Diarist>();
    TakeDiary();
    // Suspensions add up: two of them need two releases. After the loop one is still in force, so
    // the step runs nothing, and only the last release brings "Resume".
    for (const bool suspended : {true, true, false}) world->SetSuspended(suspended);
    Step();
    world->SetSuspended(false);
    EXPECT_THAT(TakeDiary(), ElementsAre("Pause", "Resume"));
}

TEST_F(SceneTest, NewObjectsJoinTheLoadedSceneAndLeaveWithIt) {
    assets.Write("Arena.json", "{}");
    const Ref<Object> scene = world->LoadScene("Arena");
    const Ref<Object> effect = Object::Create("Effect");
    scene->Destroy();
    Step();
    EXPECT_FALSE(effect);
    EXPECT_EQ(Object::Create("Later")->Path(), "Main/Later");
}

TEST_F(SceneTest, PointingLeftMirrorsAndANegativeScaleDoesNotTurn) {
    const Ref<Object> shot = Object::Create("Shot");
    shot->SetRight({-1, 0});
    EXPECT_EQ(shot->Right(), Vec2(-1, 0));
    // Pointing left is done by mirroring, not by half a turn, which would put Up at (0, -1).
    EXPECT_EQ(shot->Up(), Vec2(0, 1));
    EXPECT_EQ(shot->PointToWorld({2, 3}), Vec2(-2, 3));

    const Ref<Object> body = Spawn(R"({"position": [10, 0], "scale": [-2, 2]})");
    EXPECT_EQ(body->Right(), Vec2(1, 0));
    // The new parent is mirrored and twice as large, yet the child keeps its place in the world.
    shot->SetParent(body);
    EXPECT_EQ(shot->PointToWorld({2, 3}), Vec2(-2, 3));
    EXPECT_THROW(body->SetParent(shot), std::logic_error);
}

TEST_F(SceneTest, ARoutineMayEndItselfInEveryWay) {
    RoutineHandle handle;
    Ref<Component> host;
    const Action endings[] = {
        [&] { handle.Stop(); },
        [&] { host->StopAllRoutines(); },
        [&] { host->SetActive(false); },
        [&] { host->Obj().Destroy(); },
        [&] { host->SetActive(false), host->SetActive(true); },
    };
    for (const Action& ending : endings) {
        int count = 0;
        host = Spawn<Component>();
        handle = host->StartRoutine(CRNested(&count, ending));
        // Three steps leave room for a second count, which must not come, not even when the host
        // was switched off and on again. Stopping the outer routine has to end the inner one with
        // it.
        Step(3);
        EXPECT_EQ(count, 1);
        EXPECT_FALSE(handle);
    }
}

TEST_F(SceneTest, WaitsCountTheRightClock) {
    const Ref<Component> host = Spawn<Component>();
    int ticks = 0, links = 0;
    bool flag = false;
    host->StartRoutine(CRCount(&ticks, 0.1f));
    host->StartRoutine(CRChain(&flag, &links));
    Wait(1);
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(links, 0);

    flag = true;
    Time::SetScale(0);
    // The ticks stand still with the scaled clock, while the unscaled half second runs out. links
    // gets one for the flag and one for the wait.
    Wait(0.6f);
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(links, 2);

    host->StartRoutine(CRWaitFor(&flag, &links));
    EXPECT_EQ(links, 3) << "a condition that already holds costs no frame";
}

TEST_F(SceneTest, AFaultEndsOnlyItsOwnRoutine) {
    const Ref<Component> host = Spawn<Component>();
    int broken = 0, sound = 0;
    host->StartRoutine(CRNested(&broken, [] { throw std::runtime_error("broken"); }));
    host->StartRoutine(CRCount(&sound, 0));
    Step(3);
    expectedFaults = 1;
    EXPECT_EQ(broken, 0);
    EXPECT_EQ(sound, 3);
}

TEST(EventTest, SubscribersMayComeGoAndDieWhileItIsRaised) {
    auto event = std::make_unique<Event<int>>();
    Tracked first, leaver, newcomer;
    auto mortal = std::make_unique<Tracked>();
    std::vector<std::string> heard;
    event->Subscribe(first, [&](int round) {
        mortal.reset();
        event->Unsubscribe(&leaver);
        event->Subscribe(newcomer, [&](int) { heard.push_back("newcomer"); });
        // The event is destroyed while it is being raised. The running callable must outlive it,
        // as it still writes to heard.
        if (round == 2) event.reset();
        heard.push_back("first");
    });
    event->Subscribe(*mortal, [&](int) { heard.push_back("mortal"); });
    event->Subscribe(leaver, [&](int) { heard.push_back("leaver"); });
    event->Raise(1);
    event->Raise(2);
    // Round 1 reaches only first: the newcomer joined too late and the others are gone. Round 2
    // still reaches the newcomer that joined in round 1.
    EXPECT_THAT(heard, ElementsAre("first", "first", "newcomer"));
}

TEST_F(SceneTest, APressAndReleaseInsideOneFrameAreBothSeen) {
    Input::Post(Key::J, true);
    Input::Post(Key::J, false);
    Input::Post({0, TouchPhase::Began, {}});
    Input::Post({0, TouchPhase::Ended, {}});
    Step();
    // The key counts as held for this one step, though its release was posted before it.
    EXPECT_TRUE(Input::WentDown(Key::J) && Input::IsHeld(Key::J) && Input::AnyTouchBegan() && Input::AnyTouchEnded());
    Step();
    EXPECT_FALSE(Input::IsHeld(Key::J) || Input::AnyTouchBegan());
}

TEST_F(SceneTest, PreferencesSurviveARestartAndDamageGivesDefaults) {
    Preferences::SetInt("stage", 7);
    Restart();
    EXPECT_EQ(Preferences::GetInt("stage"), 7);
    EXPECT_EQ(Preferences::GetString("stage", "none"), "none");
    // Without its closing brace the file cannot be parsed, so the stored 7 gives way to the
    // default.
    data.Write("preferences.json", "{\"stage\": 7");
    Restart();
    EXPECT_EQ(Preferences::GetInt("stage", -1), -1);
    EXPECT_TRUE(Logged("preferences.json is damaged"));
}

}  // namespace
