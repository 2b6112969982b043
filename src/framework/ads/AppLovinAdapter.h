// The adapter for the ad service. It forwards loads and shows, and turns the service's notices into load states,
// the callers' callbacks and analytics. An accepted show always ends in its callback, even if nothing appears.
#pragma once

#include "framework/ads/BaseAdsAdapter.h"
#include "services/ads/AdService.h"

inline namespace Corvane {

class AppLovinAdapter final : public BaseAdsAdapter, public AdListener {
public:
    // The adapter is initialised once the service has answered.
    void Init(const BaseAdapterConfig& config) override;
    void SetMute(bool mute);
    void SetCustomUserId(Text userId) override;

    // Only the first banner unit is ever shown.
    void ShowAdsBanner() override;
    void HideAdsBanner() override;

private:
    bool ShowAd(AdsType type, AdCallback callback, Text adId) override;
    std::unique_ptr<AdStatusHandler> CreateAdHandler(AdsType type, Text id) override;
    void DownloadAd(AdStatusHandler& ad) override;

    void OnInitialized() override;
    void OnLoaded(AdFormat format, Text id) override;
    void OnLoadFailed(AdFormat format, Text id, Text errorCode) override;
    void OnDisplayed(AdFormat format) override;
    void OnDisplayFailed(AdFormat format) override { EndShow(format, false); }
    void OnHidden(AdFormat format) override;
    void OnClicked(AdFormat format) override;
    void OnRevenuePaid(AdFormat format, double dollars, Text network) override;
    void OnRewardReceived() override { mHaveRewarded = true; }

    void OnLoadAnswered(AdsType type, Text id, bool loaded, Text errorCode);
    void EndShow(AdFormat format, bool result);
    void ReleaseCurrentAd();
    Routine CRShowTimeout(AdFormat format);
    Routine CRWaitForReward();

    bool mIsMuted = false;
    // The service has granted the reward of the video on screen.
    bool mHaveRewarded = false;
    RoutineHandle mShowTimeoutThread, mDelayRewardCheckThread;
};

}  // namespace Corvane
