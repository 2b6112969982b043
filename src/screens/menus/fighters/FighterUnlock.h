// The steps of unlocking a fighter that the selection screen, the shop's cards and the buy popup share.
// A location is the identifier of the screen that asks.
#pragma once

#include <functional>
#include <string>

#include "screens/menus/common/WatchAd.h"

struct ConfigFighterRecord;
struct PackageInfo;

namespace FighterUnlock {

// Pays in diamonds for a DIAMOND fighter and in gold for any other. A player who is short is shown the store.
bool Purchase(const ConfigFighterRecord& fighter, const std::string& location);
// One ad towards the fighter. `onCounted` runs if it was watched, and is told whether it was the last one needed.
void WatchAdFor(Component& owner, const AdCountdowns& countdown, int fighterId, const std::string& location,
                std::function<void(bool unlocked)> onCounted);
// Presents a fighter that has just been unlocked.
void Announce(int fighterId);
// As in "1/3 Ads".
std::string AdCountLabel(const ConfigFighterRecord& fighter);

enum class Packs { All, ButUniversal };
// The last of the normal packs that holds the fighter, or null.
const PackageInfo* FindPack(int fighterId, Packs among);

}  // namespace FighterUnlock
