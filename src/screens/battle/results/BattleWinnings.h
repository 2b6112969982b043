// What a battle pays, granted at the blow that decides it: a game that ends before the result popup opens has the
// win, the stars, the round and the plain prize on the disk. The win popups show the prize and complete it with the
// player's choice.
#pragma once

#include <memory>

#include "data/player/OfferedReward.h"

namespace BattleWinnings {

// At the knock-out that ends the battle.
void OnDecided(bool playerWon);
// A survival battle lost with no revive left pays what it has beaten.
bool PaysOutOnLoss();
// This battle's prize, granted plain, for its popup to complete: granted now when the blow did not grant it. None
// for a tournament round, and for a story reward that is neither currency nor a fighter.
std::shared_ptr<OfferedReward> TakePrize();

}  // namespace BattleWinnings
