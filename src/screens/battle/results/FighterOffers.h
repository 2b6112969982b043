// The fighters that are put before the player when a battle is over.
#pragma once

#include <vector>

struct ConfigFighterRecord;

namespace FighterOffers {

// After a win with a fighter on trial: offers it for sale, and says so if the day's trials are used up.
void CheckFreeTryPromo();

// After a loss, unless it was a trial.
void ShowSuggestCharacter();
// Up to three locked fighters: one that a single video earns, then those that match the player's last choice in
// health or in damage.
std::vector<const ConfigFighterRecord*> Suggestions();

}  // namespace FighterOffers
