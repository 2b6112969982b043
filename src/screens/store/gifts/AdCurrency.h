// Gold or diamonds for one ad, as the store's ad tiles and the main menu's diamond popup both give them.
#pragma once

#include <string>

#include "data/GameEnums.h"

namespace AdCurrency {

// The player has never been given this type for an ad.
bool IsFirstTime(RewardType type);
// Grants it with the reward popup, and counts the video.
void Claim(RewardType type, int amount, const std::string& location);
// The main menu offers diamonds for an ad no more in this run.
void EndMainMenuOffer();

}  // namespace AdCurrency
