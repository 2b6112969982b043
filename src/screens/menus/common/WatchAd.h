// The one road from a watch-an-ad button to its reward: the countdown, the check that an ad is there, the ad,
// and then exactly one of the request's three outcomes.
//
//     WatchAd(*this, LoadingIconAds, {.location = UIIdentifier, .onEarned = [this] { Revive(); }});
#pragma once

#include <string>
#include <vector>

#include "app/ScreenRoles.h"
#include "engine/scene/Component.h"

struct AdRequest {
    std::string location{};
    std::string itemType{};
    // For the showing only: availability is asked without one.
    std::string placement{};
    // The body of the "No Reward Ads" message, when a screen words it its own way.
    const char* noAdText = nullptr;

    // Just before the ads manager is asked whether it has an ad.
    Action onAsking{};
    // The ad has started.
    Action onShown{};

    Action onEarned{};
    // The ad was closed early, or could not be shown after all.
    Action onFailed{};
    // There was no ad, and the message that says so has been closed.
    Action onNoAd{};
};

// The countdown widgets of a button: none, one or a list. Empty entries are skipped.
struct AdCountdowns {
    AdCountdowns() = default;
    template <class Widget>
    AdCountdowns(Ref<Widget> widget) : widgets{widget} {}
    template <class Widget>
    AdCountdowns(const std::vector<Ref<Widget>>& list) : widgets(list.begin(), list.end()) {}

    std::vector<Ref<AdCountdown>> widgets;
};

// Runs `action` at once or, when the remote countdown is on, after it. Hiding `owner` meanwhile cancels it, and a
// call made during a countdown is ignored.
void AfterAdCountdown(Component& owner, const AdCountdowns& countdowns, Action action);

// Shows the ad now, or the "No Reward Ads" message. True when the ad started. No outcome runs once `owner` is gone.
bool ShowRewardAd(Component& owner, const AdRequest& request);

// The countdown, then the ad.
void WatchAd(Component& owner, const AdCountdowns& countdowns, AdRequest request);

// "hero_" and the id for a fighter; for anything else `prefix` and the type's name.
std::string AdItemType(RewardType type, int amount, std::string_view prefix = {});
// The story names a currency by its amount instead: "x2_50".
std::string StoryAdItemType(RewardType type, int amount);
