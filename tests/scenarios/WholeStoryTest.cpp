#include "app/GlobalInfo.h"
#include "app/Session.h"
#include "battle/BattleManager.h"
#include "battle/fighter/BaseCharacter.h"
#include "data/player/GameData.h"
#include "data/tables/ConfigDataManager.h"
#include "screens/menus/story/StoryPage.h"
#include "support/NewPlayerScenario.h"

namespace {

constexpr const char* StoryMap = "StoryModeMenu_New";

// Every stage, fought and claimed with touches. The only help is that the player's health is topped up.
class WholeStoryTest : public NewPlayerScenario {
protected:
    static GameData& Record() { return GameData::I(); }

    void Enter(const StoryModeMission& stage) {
        // At the end of a page, the button first opens the gate to the next.
        if (stage.MissionID == StoryPage::StoryLevelInGroup) Do("tap NextButton; wait 0.3");
        Do(fmt::format("tap NextButton; wait 0.3; tap NextFightButton; wait 0.3; tap {}; tap FightButton", mFighter));
        DeclineUpTo("BattleMenu");
        ASSERT_EQ(Session::I().CurrentMission.MissionID, stage.MissionID);
        ASSERT_EQ(BattleManager::I().Npc().CharacterId, stage.CharacterIds.at(0));
    }

    void Win() {
        const Json result = Do("set p1.hp 1000000; fight 900");
        ASSERT_EQ(result["winner"], Json("p1")) << State()["battle"].Dump();
    }

    // A later boss joins only for a video; money is taken plain.
    void Claim(const RewardData& reward) {
        Do("until Popup/WinStoryPopup; wait 1");
        DeclineUpTo("Popup/WinStoryPopup");
        if (CanPress("ClaimButton"))
            Do("tap ClaimButton");
        else if (reward.IsFighter())
            Do("tap AdsButton; wait 6; tap AdClose");
        else
            Do("wait 1; tap ExitButton");
    }

    static void ExpectPaid(const RewardData& reward, int goldBefore, int diamondsBefore) {
        const auto share = [&](RewardType type) { return reward._Type == type ? reward.CurrentAmount() : 0; };
        EXPECT_EQ(Record().GetSoftCurrency() - goldBefore, share(RewardType::ZENIE));
        EXPECT_EQ(Record().GetHardCurrency() - diamondsBefore, share(RewardType::DIAMOND));
        EXPECT_TRUE(!reward.IsFighter() || Record().IsUnlockedFighter(reward.CurrentAmount()));
    }

    // The boss that joined last.
    std::string mFighter = "Kestrel";
};

TEST_F(WholeStoryTest, EveryStageCanBeReachedWonAndClaimed) {
    Do("returning; tap StartButton");
    // The first match of all would lead back to the main menu.
    Record().SetMatchCount(1);
    DeclineUpTo(StoryMap);

    const std::vector<StoryModeMission> stages = GlobalInfo::I().GetConfigStoryMode().Data;
    ASSERT_EQ(stages.size(), 72u);
    for (const StoryModeMission& stage : stages) {
        SCOPED_TRACE(fmt::format("stage {}", stage.MissionID + 1));
        const int gold = Record().GetSoftCurrency();
        const int diamonds = Record().GetHardCurrency();
        ASSERT_NO_FATAL_FAILURE(Enter(stage));
        ASSERT_NO_FATAL_FAILURE(Win());
        Claim(stage.Reward);
        DeclineUpTo(StoryMap);
        ASSERT_EQ(Record().GetStoryModeProgress(), stage.MissionID + 1);
        ExpectPaid(stage.Reward, gold, diamonds);
        if (stage.Reward.IsFighter()) mFighter = ConfigDataManager::Fighter(stage.Reward.CurrentAmount()).name;
    }

    Restart();
    DeclineUpTo("MainMenu");
    EXPECT_EQ(Record().GetStoryModeProgress(), 72);
}

}  // namespace
