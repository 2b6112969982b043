/*
 * Plays the battle lessons as a new player and checks what follows them, which controls a lesson
 * answers to, and what skipping or quitting midway leads to. PlayLessons brings a test to the
 * given step, or through all the lessons when called with none. The test then acts by script or by
 * posted keys, and reads the result from the screen texts, the logged events and the battle state.
 */
#include "data/player/GameData.h"
#include "engine/input/Input.h"
#include "screens/battle/tutorial/MenuTutorial.h"
#include "screens/battle/tutorial/TutorialManager.h"
#include "support/NewPlayerScenario.h"

namespace {

class BattleTutorialTest : public NewPlayerScenario {
protected:
    Json Fighter(const char* side) { return State()["battle"][side]; }
    bool IsHurt(const char* side) { return Fighter(side)["hp"] != Fighter(side)["maxHp"]; }

    // The game runs for a while on both sides of the release, so it sees the key down for the
    // given time and then up. Without the last wait, a second press of the same key could follow
    // with no frame between them.
    void HoldKey(Key key, float seconds) {
        Input::Post(key, true);
        Game().Wait(seconds);
        Input::Post(key, false);
        Game().Wait(0.1);
    }
};

TEST_F(BattleTutorialTest, NothingIsLostInTheLessonsAndTheRealFightFollows) {
    PlayLessons();
    EXPECT_FALSE(IsHurt("p1") || IsHurt("p2"));
    EXPECT_TRUE(GameData::I().IsDoneTutorialInGame());
    EXPECT_EQ(Events("tutorial_complete").size(), 1u);
    // This name is absent in the lessons and shown in the fight after them, so it tells the two
    // battles apart.
    EXPECT_FALSE(Shows("EMBER"));

    MenuTutorial::Skip();
    Do("tap ButtonNo; wait 5");
    EXPECT_EQ(TopScreen(), "BattleMenu");
    EXPECT_TRUE(Shows("EMBER"));
    Do("fight 8");
    EXPECT_TRUE(IsHurt("p2"));
}

TEST_F(BattleTutorialTest, ALessonWaitsForItsOwnControl) {
    PlayLessons(eTutorialStep::Fight);
    EXPECT_THAT(Pressables(), testing::UnorderedElementsAre("SkipButton", "ATK-Button"));
    // Two of the three hits are made, so after ten seconds the lesson must still be waiting at
    // 2/3. Back must not leave the battle either.
    Do("back; tap ATK-Button; tap ATK-Button; wait 10");
    EXPECT_TRUE(Shows("Atk count: 2/3"));
    EXPECT_EQ(TopScreen(), "BattleMenu");
    EXPECT_EQ(Fighter("p2")["state"].AsInt(), 1) << "the opponent stands idle";
}

TEST_F(BattleTutorialTest, BlockingTheOpponentsShotsEarnsItsOwnPraise) {
    PlayLessons(eTutorialStep::Block);
    Do("wait 1; down BLOCK-Button");
    EXPECT_NO_THROW(AwaitText("Block success! Very good!", 2));
}

TEST_F(BattleTutorialTest, TheKeysPassEveryLesson) {
    // Paired with Lessons by index, so the order must match and each lesson needs an entry. The
    // first lesson gets four holds of D, each 0.45 s down and 0.1 s up, about 2.2 s in all.
    const std::pair<Key, int> keys[] = {{Key::D, 4}, {Key::J, 3}, {Key::L, 4}, {Key::K, 2}, {Key::I, 1}};
    for (size_t i = 0; i < std::size(Lessons); ++i) {
        AwaitText(Lessons[i].message);
        Do("wait 1");
        for (int press = 0; press < keys[i].second; ++press) HoldKey(keys[i].first, 0.45f);
    }
    EXPECT_NO_THROW(AwaitText(ClosingTitle));
}

class AtEachLesson : public BattleTutorialTest, public testing::WithParamInterface<eTutorialStep> {};

TEST_P(AtEachLesson, SkippingStartsTheRealFight) {
    PlayLessons(GetParam());
    Do("wait 0.3; tap SkipButton; wait 0.5");
    // The event is logged by the tap on SkipButton, before ButtonYes confirms the skip.
    EXPECT_EQ(Events("TUTORIAL_SKIP").at(0)["current_step"].AsInt(), int(GetParam()));
    EXPECT_FALSE(CanPress("SkipButton"));
    Do("tap ButtonYes; wait 5");
    EXPECT_FALSE(TutorialManager::OnTutorial());
    EXPECT_EQ(Do("fight")["winner"].AsString(), "p1");
}

TEST_P(AtEachLesson, QuittingStartsTheLessonsOver) {
    PlayLessons(GetParam());
    Restart();
    PlayLessons();
    // One match is counted for the two runs, so the abandoned one must not add its own.
    EXPECT_EQ(GameData::I().GetMatchCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(BattleTutorialTest, AtEachLesson,
                         testing::Values(eTutorialStep::Move, eTutorialStep::Fight, eTutorialStep::Block,
                                         eTutorialStep::KI, eTutorialStep::SuperKI),
                         [](const auto& tested) { return std::string(EnumName(tested.param)); });

}  // namespace
