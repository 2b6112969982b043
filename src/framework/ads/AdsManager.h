// The one way to advertisements. It decides whether an ad may be shown, maps placements to ad units, reports the
// funnel to analytics and keeps the "ads" record. An empty location or placement means none.
#pragma once

#include "framework/ads/AdsType.h"
#include "framework/analytics/TrackingParams.h"
#include "framework/core/FrameworkGlobalConfig.h"
#include "framework/core/Singleton.h"
#include "framework/remote/RemoteRange.h"
#include "framework/save/SaveHolder.h"
#include "framework/save/SerializableDictionary.h"

inline namespace Corvane {

class BaseAdsAdapter;

struct AdsSaveData {
    void Fields(FieldList& fields);

    bool RemoveAds = false;
    int RewardAdsViewed = 0;
    bool UseInterstitialForReward = false;
    // Credits granted and not yet consumed, by name.
    SerializableDictionary<int> TotalOfferwallCreditRewarded;
    // In seconds, from the remote configuration; -1 for none.
    int AdsDownloadTimeout = -1;
};

class AdsManager : public SingletonMono<AdsManager>, public SaveHolder<AdsSaveData> {
public:
    // "ads_download_timeout": the seconds that a load may take. Outside them, the configuration's time stands.
    static constexpr RemoteRange<int> RemoteDownloadTimeoutRange{31, 300};

    using Text = const std::string&;

    // Whether the banner is visible.
    static inline Event<bool> EventOnBannerAdsChanged;
    // Whether the kind is available. An adapter need not report this, so a screen asks when it opens.
    static inline Event<bool> EventOnInterstitialAdsChanged, EventOnRewardAdsChanged, EventOnOfferWallChanged;
    static inline Event<> EventOnFullScreenAdsShown;

    AdsManager() : SaveHolder("ads") {}
    void Fields(FieldList& fields) override;
    void Start() override;
    void OnAllDataLoaded() override;

    // Starts the ad service, once.
    void Init();
    bool IsAdapterInited() const;
    // Starts the loading loops, once, as soon as the service is ready.
    void UpdateAdThread();
    virtual const BaseAdapterConfig* CurrentConfig() const;

    virtual bool IsAdsRemoved() const { return mSaveData.RemoveAds; }
    void PurchaseRemoveAds();
    bool IsAdEnabled(AdsType type) const;
    bool IsFullscreenAdShowing() const;
    int GetRewardAdsViewNumber() const { return mSaveData.RewardAdsViewed; }
    int GetAdsDownloadTimeout() const { return mSaveData.AdsDownloadTimeout; }
    void SetAdsDownloadTimeout(int seconds);
    void SetUseInterstitialForReward(bool allow);

    void SetBannerPosition(BannerPosition position);
    virtual void ShowBanner();
    virtual void HideBanner();

    virtual bool IsInterstitialAvailabie(Text placement = {});
    // The callback, if any, always runs: at once with false when nothing can be shown.
    bool ShowInterstitial(AdCallback callback, Text reason, Text placement = {});

    // A location marks the question as a request from a button that the player sees.
    virtual bool IsRewardAvailable(Text location = {}, Text placement = {}, bool rewardAdOnly = false);
    // The callback runs only when the answer is true, and is told whether the reward was earned.
    bool ShowRewardVideo(AdCallback callback, Text location, Text item_type = {}, Text placement = {},
                         bool rewardAdOnly = false);
    virtual bool IsInterstitialRewardAvailable(Text location = {}, Text placement = {});
    bool ShowInterstitialRewardVideo(AdCallback callback, Text location, Text item_type = {}, Text placement = {});

    virtual bool IsOfferWallAvailable(Text location = {}, Text placement = {});
    bool ShowOfferWall(Text location, Text placement = {});
    void CheckOfferwallReward();
    void onOfferwallRewardCallback(const TrackingParams* credits);
    void onConsumeAllOfferwallReward();

    // The resource path of the framework's configuration.
    std::string _Config = FrameworkGlobalConfig::DefaultPath;
    bool AutoInit = false;
    bool AutoStartAdThread = true;
    PerAdsType<bool> SupportAdsType{{true, true, true, false, false}};
    std::vector<std::string> OfferwallCreditNames{"Credits"};
    BannerPosition _DefaultBannerPosition = BannerPosition::Bottom;
    bool _ShowSimpleLoadingScreen = false;
    // An interstitial may stand in for a rewarded video that is not ready.
    bool _UseInterstitialForRewardAd = false;

protected:
    // After the caller's callback of every rewarded view.
    virtual void OnRewardAdsViewed(bool success);
    virtual void HandleOfferwallReward();
    virtual Routine CRAutoCheckOfferwallReward();
    // Whether this is a good moment to hand out offer-wall credits.
    virtual bool IsSafeState() const { return true; }
    void OnDataSet(bool fresh) override;

private:
    Routine CRStartAdsThread();
    std::string AdId(AdsType type, Text placement) const;
    bool CanShowFullscreen() const;
    bool Ask(AdsType type, Text location, Text placement);
    bool BeginRewardedView(AdsType shown, AdsType reportedAs, Text location, Text itemType);

    Ref<BaseAdsAdapter> _Adapter;
    bool mInited = false;
    PerAdsType<std::map<std::string, std::string>> mPlacementConfig;
};

}  // namespace Corvane
