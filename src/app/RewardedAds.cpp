/*
 * Takes a rewarded ad from the button to the video. CRCountdown runs the wait, then Show either
 * starts a video or falls back to ShowNoAdsMessage. OfferMultiplied opens a popup instead and
 * leaves what follows to the two actions it is given.
 */
#include "app/RewardedAds.h"

#include "app/GlobalInfo.h"
#include "data/remote/GameRemoteConfig.h"
#include "framework/ads/AdsManager.h"
#include "framework/ui/CanvasManager.h"

// The list is taken by value so that the coroutine holds its own copy and does not depend on the
// caller's vector. Empty references in it are skipped.
Routine RewardedAds::CRCountdown(std::vector<Ref<AdCountdown>> widgets) {
    if (!GameRemoteConfig::I().IsAdsTimeCounter) co_return;
    for (const Ref<AdCountdown>& widget : widgets)
        if (widget) widget->UpdateCheckTimeCounter();
    // One wait covers all the widgets, however many were started.
    co_await Seconds(GameRemoteConfig::I().TimeAdsCounter);
}

void RewardOffer::SetReward(RewardType type, int amount) { SetReward(type, amount, GlobalInfo::ADSDoubleReward()); }

// A false result means no video began, so a caller must not count on onEnd for its clean-up.
bool RewardedAds::Show(AdCallback onEnd, const std::string& location, const std::string& itemType) {
    AdsManager& ads = AdsManager::I();
    if (ads.IsRewardAvailable(location)) return ads.ShowRewardVideo(std::move(onEnd), location, itemType);
    ShowNoAdsMessage();
    return false;
}

Ref<BaseUIMenu> RewardedAds::ShowNoAdsMessage(const char* text) {
    return CanvasManager::Push(GlobalInfo::UIPopupMessage,
                               {"No Reward Ads", text ? text : GlobalInfo::NoRewardADS, Action()});
}

void RewardedAds::OfferMultiplied(RewardType type, int amount, Action decline, Action accept) {
    const int multiplier = GlobalInfo::ADSDoubleReward();
    const Ref<BaseUIMenu> popup =
        CanvasManager::Push(GlobalInfo::UIPopupAdsMessage,
                            {fmt::format("X{} Reward", multiplier),
                             fmt::format("Watch short video to get x{} reward !", multiplier), decline, accept});
    // The cast gives nothing when the popup does not implement RewardOffer; the popup then opens
    // without the prize set.
    if (const Ref<RewardOffer> offer = popup.As<RewardOffer>()) offer->SetReward(type, amount);
}
