// What every ad service's adapter shares: the ranked ad units, and the loops that keep them loaded with a
// time-out and growing waits after errors. An empty id means any of the kind's default units.
#pragma once

#include "engine/scene/Component.h"
#include "framework/ads/AdStatusHandler.h"
#include "framework/ads/BaseAdapterConfig.h"

inline namespace Corvane {

class TrackingParams;

enum class AdsLoadState { Idle, Downloading, Loaded, Error };

class BaseAdsAdapter : public Component {
public:
    using Text = const std::string&;

    // An ad may be shown this many seconds after it became ready.
    static constexpr float AdsAvailableSafeTime = 1;

    // For an adapter whose service reports changes of availability.
    Event<> InternalEventOnInterstitialAdsChanged, InternalEventOnRewardAdsChanged, InternalEventOnOfferWallChanged;

    void Awake() override { StartRoutine(CRWaitForTrackingId()); }

    // The configuration has its platform's settings.
    virtual void Init(const BaseAdapterConfig& config);
    bool IsInited() const { return mInited; }
    void StartAdsThread();
    virtual void SetCustomUserId(Text /*userId*/) {}

    void SetBannerPosition(BannerPosition position) { mBannerPosition = position; }
    virtual void ShowAdsBanner() { mBannerAdVisibility = true; }
    virtual void HideAdsBanner() { mBannerAdVisibility = false; }

    bool IsAdAvailable(AdsType type, Text adId = {}) { return FindAvailable(type, adId) != nullptr; }
    bool IsInterstitialAdAvailable(Text adId = {}) { return IsAdAvailable(AdsType::Interstitial, adId); }
    bool IsRewardAdAvailable(Text adId = {}) { return IsAdAvailable(AdsType::RewardedVideo, adId); }
    bool IsInterstitialRewardAdAvailable(Text adId = {}) {
        return IsAdAvailable(AdsType::InterstitialRewardedVideo, adId);
    }
    bool IsOfferWallAvailable(Text adId = {}) { return IsAdAvailable(AdsType::OfferWall, adId); }

    // Whether the show was accepted; only then does the callback run, when the ad is over.
    bool ShowAdsInterstitial(const AdCallback& callback, Text adId = {}) {
        return ShowAd(AdsType::Interstitial, callback, adId);
    }
    bool ShowAdsReward(const AdCallback& callback, Text adId = {}) {
        return ShowAd(AdsType::RewardedVideo, callback, adId);
    }
    bool ShowAdsInterstitialReward(const AdCallback& callback, Text adId = {}) {
        return ShowAd(AdsType::InterstitialRewardedVideo, callback, adId);
    }
    // An added callback runs after those that already wait for the ad on screen.
    void AddCallback(AdsType type, const AdCallback& callback) { mPendingCallbacks[type].push_back(callback); }
    void AddInterstitialCallback(const AdCallback& callback) { AddCallback(AdsType::Interstitial, callback); }
    void AddRewardCallback(const AdCallback& callback) { AddCallback(AdsType::RewardedVideo, callback); }
    // From the moment an ad is chosen for showing.
    bool FullscreenAdShowing() const { return mFullScreenAdShowing || mCurrentFullscreenAd; }

    virtual bool ShowOfferWall(Text /*placementName*/) { return false; }
    virtual void CheckOfferwallReward() {}
    void SetOfferWallCallback(std::function<void(const TrackingParams*)> callback) {
        mOfferWallCallback = std::move(callback);
    }

    AdStatusHandler* GetCurrentDownload(AdsType type) const { return mCurrentDownload[type]; }
    AdsLoadState GetCurrentAdsLoadState(AdsType type) const { return mAdsLoadState[type]; }
    bool IsAnyAdsDownload() const;

protected:
    using Units = std::vector<AdStatusHandler*>;

    // Here the callback only becomes the kind's pending one, and the show is refused.
    virtual bool ShowAd(AdsType type, AdCallback callback, Text adId);
    virtual std::unique_ptr<AdStatusHandler> CreateAdHandler(AdsType type, Text id);
    virtual void DownloadAd(AdStatusHandler& ad);
    // The answer to the kind's current download.
    void AdDownloadCallback(AdsType type, bool result, Text message = {});
    void ForceFreeCurrentDownload(AdsType type);

    // Both give null when there is no such unit.
    AdStatusHandler* FindUnit(Text adId) const;
    AdStatusHandler* FindAvailable(AdsType type, Text adId);
    void RunPendingCallbacks(AdsType type, bool result);
    static void TrackAdRevenue(AdsType type, double revenue, Text network, Text currency);

    bool mInited = false;
    BaseAdapterConfig mConfig;
    BannerPosition mBannerPosition = BannerPosition::Bottom;
    bool mBannerAdVisibility = false;
    bool mFullScreenAdShowing = false;
    AdStatusHandler* mCurrentFullscreenAd = nullptr;
    // The units that a show without an id may use, the preferred one first.
    PerAdsType<Units> mDefaultAdList;
    std::function<void(const TrackingParams*)> mOfferWallCallback;

private:
    void UpdateDownloadList();
    AdStatusHandler* AddUnit(AdsType type, Text id, Units& priorityList);
    Routine CRAutoRequestThread(AdsType adsType, float delayTime);
    float DownloadTimeout() const;
    Routine CRWaitForTrackingId();

    std::map<std::string, std::unique_ptr<AdStatusHandler>> mAdDownloadHandler;
    PerAdsType<std::vector<AdCallback>> mPendingCallbacks;
    Units mAdHighPriorityList, mAdLowPriorityList;
    PerAdsType<AdsLoadState> mAdsLoadState;
    PerAdsType<AdStatusHandler*> mCurrentDownload;
    bool mAdsThreadStarted = false;
};

}  // namespace Corvane
