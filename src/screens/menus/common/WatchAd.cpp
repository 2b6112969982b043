/*
 * Chains an optional countdown, the availability check and the video, and reports the result
 * through the request's actions. WatchAd wraps ShowRewardAd in an action for AfterAdCountdown,
 * which keeps one shared countdown handle for all buttons. The last two functions build the item
 * names that a request carries.
 */
#include "screens/menus/common/WatchAd.h"

#include "app/GameTracking.h"
#include "app/RewardedAds.h"
#include "data/RewardData.h"
#include "engine/base/RunLocal.h"
#include "framework/ads/AdsManager.h"
#include "screens/menus/common/MessagePopup.h"

namespace {

// The widgets count whole seconds, so their input lock may end a moment before the wait does.
RunLocal<RoutineHandle> sCountdown;

void Run(const Action& action) {
    if (action) action();
}

// The parameters are taken by value because the coroutine goes on after its caller has returned.
// The action is called without a test, so it must not be empty.
Routine CRAfterCountdown(std::vector<Ref<AdCountdown>> widgets, Action action) {
    co_await RewardedAds::CRCountdown(widgets);
    // The action may begin another countdown.
    *sCountdown = {};
    action();
}

}  // namespace

void AfterAdCountdown(Component& owner, const AdCountdowns& countdowns, Action action) {
    if (!*sCountdown) *sCountdown = owner.StartRoutine(CRAfterCountdown(countdowns.widgets, std::move(action)));
}

bool ShowRewardAd(Component& owner, const AdRequest& request) {
    AdsManager& ads = AdsManager::I();
    Run(request.onAsking);
    if (!ads.IsRewardAvailable(request.location)) {
        const Ref<MessagePopup> message = RewardedAds::ShowNoAdsMessage(request.noAdText).As<MessagePopup>();
        // The outcome waits for the message to close, so a screen can move on without covering it.
        if (request.onNoAd) message->onClosed.Subscribe(owner, request.onNoAd);
        return false;
    }
    // The request is copied because the video ends after this call has returned. The reference to
    // the owner is tested first, as the actions may use a component that is gone by then.
    const auto finish = [alive = Ref<Component>(owner), request](bool earned) {
        if (alive) Run(earned ? request.onEarned : request.onFailed);
    };
    const bool shown = ads.ShowRewardVideo(finish, request.location, request.itemType, request.placement);
    Run(shown ? request.onShown : request.onFailed);
    return shown;
}

void WatchAd(Component& owner, const AdCountdowns& countdowns, AdRequest request) {
    // Holding the owner by reference works because the countdown is the owner's own routine.
    AfterAdCountdown(owner, countdowns, [&owner, request = std::move(request)] { ShowRewardAd(owner, request); });
}

std::string AdItemType(RewardType type, int amount, std::string_view prefix) {
    // For a fighter the amount is the id and the prefix is dropped: id 7 gives the hero parameter
    // followed by 7.
    if (type == RewardType::CHARACTER) return GameTracking::HERO_PARAM + std::to_string(amount);
    return std::string(prefix).append(EnumName(type));
}

std::string StoryAdItemType(RewardType type, int amount) {
    return IsCurrency(type) ? GameTracking::X2REWARD_PARAM + std::to_string(amount) : AdItemType(type, amount);
}
