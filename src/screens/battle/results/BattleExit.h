// The one road out of a battle: analytics, the battle's unloading, perhaps an interstitial, then the next screen.
// It runs on the start-up object, so it outlives the popup that began it, and only one runs at a time.
#pragma once

#include "framework/ui/BaseUIMenu.h"

namespace BattleExit {

enum class Way { Win, StoryWin, Lose, Quit };

// The popup's identifier is the location of the ads and the offers. A player who has just watched a rewarded ad is
// spared the interstitial.
void Start(Way way, BaseUIMenu& popup, std::string menu, bool watchedRewardedAd = false);

// Starts the exit of a battle that was lost or left, towards the current mode's screen. In a tournament that is
// a lost match.
void GiveUp(Way way, BaseUIMenu& popup);

bool IsRunning();
// The scripted fight that a new player begins with. It leads to the main menu, however it ends.
bool IsFirstMatch();

}  // namespace BattleExit
