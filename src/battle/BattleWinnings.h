// What a battle pays, worked out at the knock-out that decides it and written with the result in that frame: the
// win, the stars, the story's progress, the tournament's round, and the prize on offer in the player's save until
// the result popup takes it. A survival run pays what it has beaten at each loss, until a revive takes it back.
#pragma once

#include "data/RewardData.h"
#include "data/player/OfferedReward.h"

namespace BattleWinnings {

// At each knock-out of a side.
void OnDecided(bool playerWon);
// The fight goes on.
void OnRevived();
// A prize that no popup took is paid with the rewards that nothing offers.
void OnClosed();
// A survival run lost with no revive left pays what it has beaten.
bool PaysOutOnLoss();
// This battle's prize on offer, for its popup: none for a tournament round, and for a story reward that is neither
// currency nor a fighter.
OfferedReward::Pointer Prize();

// Rates the player's side, from 0 to 3 stars, into `Session::MissionStar`.
void CalculateMissionStar();
// What the mode pays for the battle that has just been won; nothing for a mode that lists no reward.
RewardData ModeReward();
// What a survival run pays, given the mode's reward, the opponents beaten and those lying in the arena.
int SurvivalGold(const RewardData& reward, int beaten, int fallen);

}  // namespace BattleWinnings
