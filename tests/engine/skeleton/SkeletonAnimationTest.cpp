/*
 * Checks playback on a small arm rig: limb reach, events and completions, tracks, skins,
 * attachments, after-images and loading errors. The fixture writes events and completions into one
 * list, completions with a slash in front, so a test can compare their order as well as their
 * number. Animations are set on a numbered track and take effect as frames pass. The "beat"
 * animation lasts half a second, with "down" at its start and "up" later on.
 */
#include "engine/skeleton/SkeletonGhost.h"
#include "support/SkeletonTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SkeletonAnimationTest : public SkeletonTest {
protected:
    SkeletonAnimationTest() {
        arm->OnEvent.Subscribe(this, [this](const AnimationEvent& event) { heard.push_back(event.name); });
        arm->OnComplete.Subscribe(this, [this](TrackEntry& entry) { heard.push_back("/" + entry.Name()); });
    }

    Vec2 At(std::string_view bone) const { return arm->Obj().FindDeep(bone)->Position(); }

    // As 0xrrggbbaa, of the first vertex; 0 when nothing is drawn.
    unsigned DrawnColor() const {
        DrawList list;
        list.Reset({100, 100});
        arm->Draw(list);
        // The channels are shifted in from red to alpha, so the bytes 255, 0, 0, 255 give
        // 0xff0000ff.
        unsigned color = 0;
        if (!list.Vertices().empty())
            for (const uint8_t channel : list.Vertices()[0].color) color = color << 8 | channel;
        return color;
    }

    Ref<SkeletonAnimation> arm = SpawnArm();
    std::vector<std::string> heard;
};

TEST_F(SkeletonAnimationTest, ALimbReachesItsTargetAndKeepsItsLength) {
    arm->SetAnimation(0, "reach", false);
    Wait(0.5f);
    EXPECT_LT(Distance(At("hand"), {8, 0}), 0.01f);
    // The joint at (4, 3) is 5 from the origin and 5 from the hand at (8, 0). With the hand at
    // (10, 0) the same two lengths lie in one line.
    EXPECT_LT(Distance(At("lower"), {4, 3}), 0.01f);
    Wait(0.5f);
    EXPECT_LT(Distance(At("hand"), {10, 0}), 0.01f);
}

TEST_F(SkeletonAnimationTest, ALongFrameFiresEverythingItPassesInOrder) {
    // Both scales multiply, so a single frame of 1/60 s advances 66/60, or 1.1 s. That is two
    // whole rounds of "beat" and 0.1 s of a third, which has fired only its "down".
    arm->timeScale = 33;
    arm->stateTimeScale = 2;
    arm->SetAnimation(0, "beat", true);
    Step();
    EXPECT_THAT(heard, ElementsAre("down", "up", "/beat", "down", "up", "/beat", "down"));
}

TEST_F(SkeletonAnimationTest, ALoopFiresEachEventOnceARound) {
    arm->SetAnimation(0, "beat", true);
    // 120 rounds of half a second and a little more. The extra 0.1 s keeps the end off the
    // boundary between rounds, and it explains why "down" is heard once more than "up".
    Wait(60.1f);
    EXPECT_EQ(std::ranges::count(heard, "up"), 120);
    EXPECT_EQ(std::ranges::count(heard, "down"), 121);
    EXPECT_EQ(std::ranges::count(heard, "/beat"), 120);
}

TEST_F(SkeletonAnimationTest, AOneShotCompletesOnceAndItsTimeRunsOn) {
    const auto replaced = arm->SetAnimation(0, "wave", false);
    const auto entry = arm->SetAnimation(0, "beat", false);
    // Subscribed after the entry was already replaced, so this handler must stay silent.
    replaced->Complete.Subscribe(this, [this](TrackEntry&) { heard.push_back("replaced"); });
    entry->Complete.Subscribe(this, [this](TrackEntry&) { heard.push_back("own"); });
    Wait(2);
    // The entry's own handler runs before the one for the whole component.
    EXPECT_THAT(heard, ElementsAre("down", "up", "own", "/beat"));
    // The animation ended at 0.5 s, but the track time is not clamped to its length.
    EXPECT_NEAR(entry->TrackTime, 2, 0.001f);
}

TEST_F(SkeletonAnimationTest, AHandlerMayReplaceTheAnimationOrTheRig) {
    // The first handler replaces the entry that is just completing, and the second takes away the
    // rig in the middle of an update. The component's own completion must still be heard after
    // each, with the right name.
    arm->SetAnimation(0, "beat", false)->Complete.Subscribe(this, [this](TrackEntry&) {
        arm->SetAnimation(0, "wave", false)->Complete.Subscribe(this, [this](TrackEntry&) { arm->SetRig(nullptr); });
    });
    Wait(2);
    EXPECT_THAT(heard, ElementsAre("down", "up", "/beat", "/wave"));
    // Removing the rig also removes the objects made for its bones.
    EXPECT_EQ(arm->Obj().ChildCount(), 0);
}

TEST_F(SkeletonAnimationTest, AHigherTrackMovesOnlyWhatItKeys) {
    arm->SetAnimation(0, "reach", false);
    arm->SetAnimation(1, "wave", true);
    Wait(0.5f);
    // Track 1 carries the flag to (3, 3), while the hand is where "reach" alone would put it after
    // half a second.
    EXPECT_EQ(At("flag"), Vec2(3, 3));
    EXPECT_NEAR(At("hand").x, 8, 0.01f);
}

TEST_F(SkeletonAnimationTest, ClearingHoldsThePoseAndTheEmptyAnimationRests) {
    arm->SetAnimation(0, "wave", true);
    Step();
    // Clearing leaves the flag where the last animation put it. Only the empty animation brings it
    // back to its rest position.
    arm->ClearTracks();
    Step();
    EXPECT_EQ(At("flag"), Vec2(3, 3));
    arm->SetEmptyAnimation();
    Step();
    EXPECT_EQ(At("flag"), Vec2(0, 0));
}

TEST_F(SkeletonAnimationTest, ASkinBringsItsColoursAndItsOwnAnimations) {
    EXPECT_EQ(DrawnColor(), 0xff0000ffu);
    arm->SetSkin("Blue");
    // The same name now plays the skin's own version, which ends with the hand at y 8 instead of
    // 0. AnimationName still gives the name that was asked for.
    arm->SetAnimation(0, "reach", false);
    Wait(1);
    EXPECT_EQ(DrawnColor(), 0x0000ffffu);
    EXPECT_NEAR(At("hand").y, 8, 0.01f);
    EXPECT_EQ(arm->AnimationName(), "reach");
    EXPECT_THROW(arm->SetSkin("Green"), AssetError);
}

TEST_F(SkeletonAnimationTest, AttachmentsCanBeClearedSetAndFaded) {
    arm->ClearAttachments();
    EXPECT_EQ(DrawnColor(), 0u);
    arm->SetAttachment("held", "Box");
    arm->color.a = 0.5f;
    // Half of 255 rounds to 0x80, expected in the green byte as well as in alpha.
    EXPECT_EQ(DrawnColor(), 0x00800080u);
}

TEST_F(SkeletonAnimationTest, AfterImagesAreLimitedAndFadeAway) {
    const Ref<SkeletonGhost> ghost = arm->Obj().AddComponent<SkeletonGhost>();
    ghost->ghostingEnabled = true;
    ghost->spawnInterval = 0.1f;
    ghost->fadeSpeed = 2;
    ghost->maximumGhosts = 4;
    // Three images within 0.25 s means the first comes at once and the others at 0.1 s and 0.2 s.
    // After another second the maximum of 4 limits the count.
    Wait(0.25f);
    EXPECT_EQ(ghost->GhostCount(), 3);
    Wait(1);
    EXPECT_EQ(ghost->GhostCount(), 4);
    ghost->ghostingEnabled = false;
    Wait(2);
    EXPECT_EQ(ghost->GhostCount(), 0);
}

TEST_F(SkeletonAnimationTest, ABrokenRigIsAnErrorThatNamesThePlace) {
    // Each text is paired with the place and reason that its message must contain. Where an index
    // appears, it is that of the offending key, so keys at 1 and then 0 are reported at index 1.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"animations": {"a": [{"t": 0, "tail": 5}]}})", "animations > a > 0 > tail: there is no bone"},
        {R"({"animations": {"a": [{"t": 1}, {"t": 0}]}})", "animations > a > 1: keys must be in order"},
        {R"({"animations": {"a": []}})", "animations > a: an animation needs a key"},
        {R"({"animations": {"wave": [{"t": 0}]}})", "animations > wave: the name is taken by Rig/Arm.json"},
        {R"({"attachments": {"A": "A"}})", "attachments > A: the attachment contains itself"},
        {R"({"attachments": {"A": {"path": "M0 0 L1"}}})", "attachments > A: expected a number"},
        {R"({"attachments": {"A": {"fill": "plaid", "circle": [0, 0, 1]}}})", "attachments > A"},
        {R"({"skins": {"S": {"extends": "S"}}})", "skins > S: the skin extends itself"},
        {R"({"skins": {"S": {"animations": {"wave": "beat"}}}})", "skins > S: \"beat\" must be as long"},
        {R"({"bones": []})", "unknown field \"bones\""},
    };
    for (const auto& [text, problem] : cases) {
        // Overwrites the same extra file for each case, so an earlier mistake cannot cause the
        // error of a later one. The message must name this file and not the sound Rig/Arm.json
        // that it adds to.
        assets.Write("Rig/Arm/More.json", text);
        const auto read = [this] { Rig::Read({assets.Path()}, "Rig/Arm"); };
        EXPECT_THAT(read, testing::ThrowsMessage<AssetError>(AllOf(HasSubstr("Rig/Arm/More.json"), HasSubstr(problem))))
            << text;
    }
}

}  // namespace
