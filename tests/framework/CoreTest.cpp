/*
 * Exercises the small shared parts of the framework: singletons, the queue for work on the main
 * thread, text and time helpers, settings, lookup of children, two animations and the global
 * configuration. The tests are independent, each starting from the fixture's world, and move time
 * on with Step or Wait where a result is kept or delayed. One test replaces the world, since it
 * needs another device.
 */
#include <thread>

#include "engine/platform/Platform.h"
#include "framework/anim/AnimX2Icon.h"
#include "framework/core/FrameworkGlobalConfig.h"
#include "framework/core/MainThreadDispatcher.h"
#include "framework/core/SceneHelpers.h"
#include "framework/core/Utility.h"
#include "framework/ui/SingletonUI.h"
#include "services/Settings.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

struct Found : SingletonUI<Found> {};
struct Registered : ManualSingletonMono<Registered> {};

class FrameworkCore : public EngineTest {};

TEST_F(FrameworkCore, ASceneSingletonIsFoundOrMadeOnlyWhenAskedFor) {
    const Ref<Found> placed = Spawn<Found>();
    // Asking whether there is an instance does not search for one. Only Instance() finds the
    // placed object and remembers it, and after its destruction I() makes a new one under a name
    // of its own.
    EXPECT_FALSE(Found::IsInstanceValid());
    EXPECT_EQ(Found::Instance(), placed);

    placed->Obj().Destroy();
    Step();
    EXPECT_FALSE(Found::IsInstanceValid());
    EXPECT_EQ(Found::I().Obj().name, "[@Found]");
    EXPECT_THAT(world->Root().GetComponentsInChildren<Found>(), ElementsAre(Found::Instance()));
}

TEST_F(FrameworkCore, TheFirstManualSingletonToWakeStaysRegistered) {
    const Ref<Registered> first = Spawn<Registered>();
    const Ref<Registered> second = Spawn<Registered>();
    // A later copy that goes away must not take the registration of the first with it.
    Spawn<Registered>()->Obj().Destroy();
    Step();
    EXPECT_EQ(Registered::Instance(), first);

    first->Obj().Destroy();
    Step();
    EXPECT_TRUE(second);
    // The second is alive but does not move up when the first is destroyed.
    EXPECT_FALSE(Registered::IsInstanceValid());
}

TEST_F(FrameworkCore, OneDrainRunsEverythingInOrderPastAFailure) {
    MainThreadDispatcher& queue = MainThreadDispatcher::I();
    std::string ran;
    queue.Enqueue([&] {
        ran += 'A';
        // Added while the queue is being drained, so it lands behind the failing task and C, yet
        // still runs in the same step. That gives ACD.
        queue.Enqueue([&] { ran += 'D'; });
    });
    queue.Enqueue([] { throw std::runtime_error("broken"); });
    // Joined at once, so C is in the queue before the step and its place is certain.
    std::thread([&] { queue.Enqueue([&] { ran += 'C'; }); }).join();
    EXPECT_EQ(ran, "");
    Step();
    EXPECT_EQ(ran, "ACD");
    expectedFaults = 1;
}

TEST_F(FrameworkCore, TextsAreFormattedAndTakenApart) {
    // Part of a second counts as a whole one, so 59.2 reads as a full minute. Negative times and
    // NAN give zero, and from 100 hours on (360000 seconds) the text stays at 99:59:59.
    for (const auto& [seconds, text] : {std::pair{0.0f, "00:00:00"},
                                        {59.2f, "00:01:00"},
                                        {3661.0f, "01:01:01"},
                                        {90000.0f, "25:00:00"},
                                        {-0.5f, "00:00:00"},
                                        {-7200.0f, "00:00:00"},
                                        {NAN, "00:00:00"},
                                        {360000.0f, "99:59:59"},
                                        {3e12f, "99:59:59"}})
        EXPECT_EQ(Utility::TimeFormat(seconds), text);
    // The query is cut off before the last slash is looked for, or the result would be "2".
    // Without a slash there is no name at all.
    EXPECT_EQ(Utility::GetUrlFilename("https://a.test/v/video.mp4?x=1/2"), "video.mp4");
    EXPECT_EQ(Utility::GetUrlFilename("video.mp4"), std::nullopt);
    EXPECT_THAT(Utility::Split("a;;b;", ';'), ElementsAre("a", "", "b", ""));
    // An empty text has no parts, whereas a separator at the end does leave an empty one.
    EXPECT_THAT(Utility::Split("", ';'), ElementsAre());
}

TEST_F(FrameworkCore, SecondsCountFromTheYearOne) {
    clock.now = {};
    // The clock stands at the start of 1970, which is 719162 days of 86400 seconds after the start
    // of year 1.
    EXPECT_EQ(Utility::GetCurrentTimeSecond(), 62135596800);
}

TEST_F(FrameworkCore, TheDelayedInternetTestAsksEveryThreeSeconds) {
    EXPECT_TRUE(Utility::DelayHasInternet());
    device.network = Reachability::NotReachable;
    // The first answer is kept for three seconds: at 2.9 the lost network goes unnoticed, at 3.1
    // it is seen.
    Wait(2.9f);
    EXPECT_TRUE(Utility::DelayHasInternet());
    Wait(0.2f);
    EXPECT_FALSE(Utility::DelayHasInternet());
}

TEST_F(FrameworkCore, ThePlayersSettingsOverlayTheShippedOnesUnlessDamaged) {
    data.Write("settings.json", R"({"version": "1.10.0"})");
    // Fits 1 * 100 + 10 * 10 + 0, with the 10 taken as a number and not as digits.
    EXPECT_EQ(Utility::GetVersionNumber(), 200);
    // The player's file has no such key, so the value comes from the shipped settings.
    EXPECT_FALSE(Settings::Get().attributionKey.empty());

    // One value of the wrong kind discards the whole file, including the version that is fine by
    // itself.
    data.Write("settings.json", R"({"version": "7.0.0", "fan_page_url": 3})");
    Restart();
    EXPECT_NE(Settings::Get().version, "7.0.0");
    EXPECT_TRUE(Logged("settings.json is damaged"));
}

TEST_F(FrameworkCore, ADeepChildIsFoundDepthFirstInAnyCase) {
    const Ref<Object> root =
        Spawn(R"({"children": [{"name": "Body", "children": [{"name": "Shadow"}]}, {"name": "SHADOW"}]})");
    // The child inside Body comes first because its branch is searched to the bottom before the
    // next sibling, although that one matches in case too.
    EXPECT_EQ(FindDeepChild(*root, "SHADOW")->Parent()->name, "Body");
    EXPECT_FALSE(FindDeepChild(*root, "Shade"));
}

TEST_F(FrameworkCore, ABadgePulsesOnlyWhileItShows) {
    const Ref<Object> badge = Spawn(R"({"NotificationEffect": {}})");
    Wait(1.6f + 0.8f);
    EXPECT_NEAR(badge->LocalScale().x, 1.2f, 0.01f);
    badge->SetActive(false);
    Step();
    // Hiding must end the tween altogether; otherwise it would go on running unseen.
    EXPECT_EQ(Tween::CountRunning(), 0);
}

TEST_F(FrameworkCore, OnlyTheNewestDoubleDamageIconPlays) {
    const char* icon = R"({"AnimX2Icon": {"endScale": 2}, "children": [{"name": "Picture"}]})";
    const Ref<Object> older = Spawn(icon);
    const Ref<Object> newer = Spawn(icon);
    // Both icons listen to the same event, but only the one spawned last answers: it grows to its
    // end scale, moves its picture and shrinks to nothing again.
    AnimX2Icon::eventPlayAnimX2Icon.Raise();
    Wait(0.3f);
    EXPECT_EQ(older->LocalScale().x, 0);
    EXPECT_EQ(newer->LocalScale().x, 2);
    EXPECT_NE(newer->Child(0).LocalPosition(), Vec2());
    Wait(2);
    EXPECT_EQ(newer->LocalScale().x, 0);
}

TEST_F(FrameworkCore, TheConfigurationKnowsItsTestersAndItsStoreIds) {
    // Static because the world that receives it belongs to the fixture and outlives this function.
    static struct : FakeDevice {
        std::string LocalAddress() const override { return "192.168.7.20"; }
    } officeDevice;
    // The old world is gone before the new one is built; the assignment alone would have both
    // alive for a moment.
    world.reset();
    world =
        std::make_unique<World>(Platform{clock, officeDevice, http, audio, typesetter, data.Path(), {assets.Path()}});
    // A part of the address is enough wherever it stands: "168.7." is found in the middle of
    // 192.168.7.20.
    assets.Write("Office.json", R"({"_TesterLocalAddress": ["10.0.", "168.7."],
                                    "_iOSAppIds": [{"packageId": "a", "appId": 1}, {"packageId": "b", "appId": 2}]})");
    assets.Write("Elsewhere.json", R"({"_TesterLocalAddress": ["10.0."]})");
    const auto office = FrameworkGlobalConfig::Load("Office");
    EXPECT_TRUE(office->CheckTester());
    EXPECT_FALSE(FrameworkGlobalConfig::Load("Elsewhere")->CheckTester());
    EXPECT_EQ(office->GetiOSAppId("b"), 2);
    // An unknown package gives 0 instead of an error.
    EXPECT_EQ(office->GetiOSAppId("c"), 0);
}

}  // namespace
