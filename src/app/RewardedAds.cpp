#include "app/RewardedAds.h"

#include "app/GlobalInfo.h"
#include "data/remote/GameRemoteConfig.h"
#include "framework/ads/AdsManager.h"
#include "framework/ui/CanvasManager.h"

Routine RewardedAds::CRCountdown(Ref<AdCountdown> widget) {
    if (!GameRemoteConfig::I().IsAdsTimeCounter) co_return;
    if (widget) widget->UpdateCheckTimeCounter();
    co_await Seconds(GameRemoteConfig::I().TimeAdsCounter);
}

bool RewardedAds::Show(AdCallback onEnd, const std::string& location, const std::string& itemType,
                       const std::string& placement) {
    AdsManager& ads = AdsManager::I();
    if (ads.IsRewardAvailable(location, placement))
        return ads.ShowRewardVideo(std::move(onEnd), location, itemType, placement);
    ShowNoAdsMessage();
    return false;
}

void RewardedAds::ShowNoAdsMessage() {
    CanvasManager::Push(GlobalInfo::UIPopupMessage, {"No Reward Ads", GlobalInfo::NoRewardADS, Action()});
}
