// What a story stage pays when it is won now, for the map that shows it and the battle that grants it.
#pragma once

#include "data/RewardData.h"
#include "data/tables/ConfigStoryMode.h"

namespace StoryRewards {

// What a first win over a boss that the player already has pays, in the alternative reward's unit.
int BossAmount(const StoryModeMission& stage);
RewardData GetMissionReward(const StoryModeMission& stage);
// The stage's own reward is a fighter that the player does not have.
bool AwardsLockedFighter(const StoryModeMission& stage);
// From this stage on, a fighter is earned only by watching an ad.
bool NeedsAd(RewardType reward, int stage);

}  // namespace StoryRewards
