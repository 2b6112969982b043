#include "data/modes/StoryRewards.h"

#include "app/GlobalInfo.h"
#include "data/player/GameData.h"

namespace {

constexpr int AlternativeRewardBossMultiply = 3;
// A stage whose fighter the player already has pays what the stage this many places earlier does.
constexpr int FallbackDistance = 3;
constexpr int FirstStageWithAdFighter = 10;

const std::vector<StoryModeMission>& Stages() { return GlobalInfo::I().GetConfigStoryMode().Data; }
// The number of stages won, which is also the index of the next.
int Progress() { return GameData::I().GetStoryModeProgress(); }

}  // namespace

bool StoryRewards::AwardsLockedFighter(const StoryModeMission& stage) {
    return stage.Reward.IsFighter() && !GameData::I().IsUnlockedFighter(stage.Reward.OriginAmount());
}

int StoryRewards::BossAmount(const StoryModeMission& stage) {
    return AlternativeRewardBossMultiply * stage.AlternativeReward.OriginAmount();
}

RewardData StoryRewards::GetMissionReward(const StoryModeMission& mission) {
    if (AwardsLockedFighter(mission)) return mission.Reward;
    const RewardData& alternative = mission.AlternativeReward;
    if (mission.MissionID < Progress()) return alternative;
    const RewardData reward = mission.IsBoss ? RewardData(alternative._Type, BossAmount(mission)) : mission.Reward;
    if (!reward.IsFighter()) return reward;
    return mission.MissionID < FallbackDistance ? alternative : Stages()[mission.MissionID - FallbackDistance].Reward;
}

bool StoryRewards::NeedsAd(RewardType reward, int stage) {
    return reward == RewardType::CHARACTER && stage >= FirstStageWithAdFighter;
}
