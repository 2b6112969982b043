// The steps that every watch-an-ad button shares: the countdown, then the video or the message that there is none.
// Screens reach them through `WatchAd`.
#pragma once

#include <string>
#include <vector>

#include "app/ScreenRoles.h"
#include "engine/scene/Routine.h"
#include "framework/ads/AdsType.h"
#include "framework/ui/BaseUIMenu.h"

namespace RewardedAds {

// Runs the count on the widgets and waits it out. Ends at once while the countdown is switched off.
Routine CRCountdown(std::vector<Ref<AdCountdown>> widgets);

// True when a video began; only then does `onEnd` run. When none is available the player is told.
bool Show(AdCallback onEnd, const std::string& location, const std::string& itemType);

// `text` replaces the usual body of the message.
Ref<BaseUIMenu> ShowNoAdsMessage(const char* text = nullptr);

// Opens the popup that offers today's multiple of a prize for a video. It grants nothing itself.
void OfferMultiplied(RewardType type, int amount, Action decline, Action accept);

}  // namespace RewardedAds
