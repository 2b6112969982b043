// The steps that every watch-an-ad button shares: the countdown, then the video or the message that there is none.
#pragma once

#include <string>

#include "app/ScreenRoles.h"
#include "engine/scene/Routine.h"
#include "framework/ads/AdsType.h"

namespace RewardedAds {

// Runs the count on the widget, if there is one, and waits it out. Ends at once while the countdown is switched off.
Routine CRCountdown(Ref<AdCountdown> widget);

// True when a video began; only then does `onEnd` run. When none is available the player is told.
bool Show(AdCallback onEnd, const std::string& location, const std::string& itemType,
          const std::string& placement = {});

void ShowNoAdsMessage();

}  // namespace RewardedAds
