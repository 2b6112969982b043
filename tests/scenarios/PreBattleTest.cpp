// What the pre-battle screen books for the player on the way into a battle.
#include "app/GameManager.h"
#include "app/GlobalInfo.h"
#include "data/modes/DailyTaskManager.h"
#include "data/player/GameData.h"
#include "data/tables/ConfigDataManager.h"
#include "engine/assets/NamedPictures.h"
#include "engine/assets/Resources.h"
#include "framework/ui/CanvasManager.h"
#include "support/BattleTest.h"

namespace {

using PreBattle = BattleTest;

TEST_F(PreBattle, EachModeCountsItsOwnTaskAndTrainingIsNoMatch) {
    Do("battle TRAINING 0 1");
    // The table that the tournament switch selects has no versus task.
    *ConfigDataManager::configDailyMission = Resources::Load<ConfigDailyMission>("DataTable/ConfigDailyMission");
    Do("battle STORY 0 1; battle VERSUS 0 1; battle TOURNAMENT 0 1");
    // Four battles were started, but the count is 3 because the training one is left out.
    EXPECT_EQ(GameData::I().GetMatchCount(), 3);
    EXPECT_EQ(DailyTaskManager::I().GetMissionProgress(DailyMission::Versus), 1);
    EXPECT_EQ(DailyTaskManager::I().GetMissionProgress(DailyMission::Tournament), 1);
}

TEST_F(PreBattle, OnlyALockedFighterUsesAFreeTry) {
    Do("battle TRAINING 0 1");
    Session::I().FreeTryAdsActivated = true;
    // Fighter 1 leaves the try in place and 31 uses it up. The order matters, since one flag
    // serves both steps: were 31 to go first, nothing would be left for 1 to keep.
    Do("battle TRAINING 1 2");
    EXPECT_TRUE(Session::I().FreeTryAdsActivated);
    Do("battle TRAINING 31 2");
    EXPECT_FALSE(Session::I().FreeTryAdsActivated);
}

TEST_F(PreBattle, ALentFighterIsNeitherATryNorRemembered) {
    Begin();
    GameData::I().SetLastSelectFighter(std::array{NoFighter});
    Session::I().FreeTryAdsActivated = true;
    // The fighter is set directly, without the battle command, and the screen is pushed by hand.
    // The remembered choice was reset above, so a 19 stored on the way would show in the last
    // check.
    GameManager::I().P1FighterID = {19};
    CanvasManager::Push("PreBattle");
    AwaitFight();
    EXPECT_EQ(Player().CharacterId, 19);
    EXPECT_TRUE(Session::I().FreeTryAdsActivated);
    EXPECT_EQ(GameData::I().LastSelectFighter()[0], 0);
}

TEST_F(PreBattle, ItLiftsOnFightersWhoFaceEachOther) {
    Open("VERSUS 0 1");
    Do("until BattleMenu; wait 0.1");
    // The sign of the body's horizontal scale tells which way a fighter faces, so opposite signs
    // turn the two towards each other.
    EXPECT_GT(Player().bodyTrans->LocalScale().x, 0);
    EXPECT_LT(Npc().bodyTrans->LocalScale().x, 0);
}

// The HUD shows them as an ultimate is called and hits land, and only tables name them.
TEST_F(PreBattle, EachFighterNamesItsFigureAndTheHitCountsToBeReadAhead) {
    Begin("VERSUS 0 1");
    const std::vector<Sprite>& named = NamedPictures::All();
    std::vector<Sprite> shown = GlobalInfo::I().Hits;
    for (const int id : {0, 1}) shown.push_back(ConfigDataManager::Fighter(id).avatar_full);
    // Each picture is looked up on its own, so a failure prints the path of the one that is not
    // named.
    for (const Sprite& picture : shown) EXPECT_TRUE(std::ranges::count(named, picture)) << picture->path;
}

TEST_F(PreBattle, WithNoOneElseToDrawItIsAMirrorMatch) {
    Open("VERSUS 0 1");
    *ConfigDataManager::availableFighters = {12};
    // The -1 leaves the opponent to be drawn, and the only one in the pool is 12, the player's own
    // fighter.
    Begin("VERSUS 12 -1");
    EXPECT_EQ(Npc().CharacterId, 12);
}

}  // namespace
