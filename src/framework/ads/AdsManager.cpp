/*
 * Decides whether an ad may be asked for or shown, and hands the work to the adapter that Init
 * creates. Init also relays the adapter's events to the static ones and fills the placement map,
 * and a routine then waits for the adapter before loading starts. Availability questions go
 * through Ask. Rewarded views go through BeginRewardedView, whose extra callback leads to
 * OnRewardAdsViewed. What must outlast a session is kept in mSaveData.
 */
#include "framework/ads/AdsManager.h"

#include "engine/base/Log.h"
#include "framework/ads/AppLovinAdapter.h"
#include "framework/analytics/TrackingManager.h"
#include "framework/core/MainThreadDispatcher.h"
#include "framework/core/Utility.h"
#include "framework/ui/CanvasManager.h"

REGISTER_COMPONENT(AdsManager);

using enum AdsType;

void AdsSaveData::Fields(FieldList& fields) {
    fields.Add("RemoveAds", RemoveAds);
    fields.Add("RewardAdsViewed", RewardAdsViewed);
    fields.Add("UseInterstitialForReward", UseInterstitialForReward);
    fields.Add("TotalOfferwallCreditRewarded", TotalOfferwallCreditRewarded);
    fields.Add("AdsDownloadTimeout", AdsDownloadTimeout);
}

void AdsManager::Fields(FieldList& fields) {
    fields.Add("_Config", _Config);
    fields.Add("AutoInit", AutoInit);
    fields.Add("AutoStartAdThread", AutoStartAdThread);
    // The bare array is registered, so its entries follow the order of AdsType. Reordering the
    // enumerators would change what existing entries mean.
    fields.Add("SupportAdsType", SupportAdsType.items);
    fields.Add("OfferwallCreditNames", OfferwallCreditNames);
    fields.Add("_DefaultBannerPosition", _DefaultBannerPosition);
    fields.Add("_ShowSimpleLoadingScreen", _ShowSimpleLoadingScreen);
    fields.Add("_UseInterstitialForRewardAd", _UseInterstitialForRewardAd);
}

void AdsManager::Start() {
    if (const auto config = FrameworkGlobalConfig::Load(_Config)) config->CheckTester();
    if (AutoInit) Init();
}

// A fresh record takes its value from the component's field; an existing record overrides the
// field. A choice made before the data arrives therefore lasts only if the record is fresh.
void AdsManager::OnDataSet(bool fresh) {
    if (fresh)
        SetUseInterstitialForReward(_UseInterstitialForRewardAd);
    else
        _UseInterstitialForRewardAd = mSaveData.UseInterstitialForReward;
    for (Text name : OfferwallCreditNames) mSaveData.TotalOfferwallCreditRewarded[name];
}

void AdsManager::OnAllDataLoaded() {
    Init();
    if (SupportAdsType[OfferWall]) StartRoutine(CRAutoCheckOfferwallReward());
}

const BaseAdapterConfig* AdsManager::CurrentConfig() const {
    const auto config = FrameworkGlobalConfig::Load(_Config);
    return config ? config->AdsConfig() : nullptr;
}

void AdsManager::Init() {
    // The flag is set before the configuration is checked, so later calls return here even if the
    // first one failed. Start and OnAllDataLoaded can thus both call Init.
    if (std::exchange(mInited, true)) return;
    MainThreadDispatcher::I();
    const BaseAdapterConfig* config = CurrentConfig();
    if (!config || !config->Android) return Log::Error("AdsManager does not have correct Ads Config");

    _Adapter = Object::Create("AdsAdapter", Obj())->AddComponent<AppLovinAdapter>();
    _Adapter->Init(*config);
    _Adapter->SetBannerPosition(_DefaultBannerPosition);
    const auto relay = [this](Event<>& from, Event<bool>& to, AdsType type) {
        // `to` is captured by reference and used long after Init returns, which works because the
        // events passed below are static members. The adapter's notice carries no value, so
        // readiness is asked for anew each time.
        from.Subscribe(this, [this, &to, type] { to.Raise(_Adapter->IsAdAvailable(type)); });
    };
    relay(_Adapter->InternalEventOnInterstitialAdsChanged, EventOnInterstitialAdsChanged, Interstitial);
    relay(_Adapter->InternalEventOnRewardAdsChanged, EventOnRewardAdsChanged, RewardedVideo);
    relay(_Adapter->InternalEventOnOfferWallChanged, EventOnOfferWallChanged, OfferWall);
    _Adapter->SetOfferWallCallback([this](const TrackingParams* credits) { onOfferwallRewardCallback(credits); });

    for (const AdsType type : {Banner, Interstitial, RewardedVideo, InterstitialRewardedVideo, OfferWall})
        for (const auto& [name, adId] : config->Android->Placements(type)) mPlacementConfig[type][name] = adId;
    if (AutoStartAdThread) UpdateAdThread();
}

bool AdsManager::IsAdapterInited() const { return _Adapter && _Adapter->IsInited(); }

void AdsManager::UpdateAdThread() {
    if (_Adapter)
        StartRoutine(CRStartAdsThread());
    else
        Log::Error("AdsManager is not inited correctly!");
}

// The adapter is initialised only after the service has answered, so this looks once a frame.
// There is no deadline: without an answer, loading never starts.
Routine AdsManager::CRStartAdsThread() {
    while (!IsAdapterInited()) co_await NextFrame();
    _Adapter->StartAdsThread();
}

void AdsManager::PurchaseRemoveAds() {
    mSaveData.RemoveAds = true;
    DataChanged = true;
    UpdateAdThread();
}

bool AdsManager::IsAdEnabled(AdsType type) const {
    // NUM must be ruled out first, because it lies one past the end of the array and `at` would
    // throw.
    if (type == NUM || !SupportAdsType[type]) return false;
    const bool isRemovable = type == Banner || type == Interstitial;
    // Removal affects only banners and interstitials. The last condition keeps interstitials
    // enabled after a purchase when they may stand in for rewarded videos.
    return !isRemovable || !IsAdsRemoved() || _UseInterstitialForRewardAd;
}

bool AdsManager::IsFullscreenAdShowing() const { return _Adapter && _Adapter->FullscreenAdShowing(); }

// A value outside the range changes nothing: after an accepted 60, a 10 leaves 60 in place, and
// with no accepted value the record stays at -1.
void AdsManager::SetAdsDownloadTimeout(int seconds) {
    if (!HasData() || !RemoteDownloadTimeoutRange.Holds(seconds)) return;
    mSaveData.AdsDownloadTimeout = seconds;
    DataChanged = true;
}

void AdsManager::SetUseInterstitialForReward(bool allow) {
    _UseInterstitialForRewardAd = allow;
    if (!HasData()) return;
    mSaveData.UseInterstitialForReward = allow;
    DataChanged = true;
}

void AdsManager::SetBannerPosition(BannerPosition position) {
    if (_Adapter) _Adapter->SetBannerPosition(position);
}

void AdsManager::ShowBanner() {
    if (_Adapter && !IsAdsRemoved()) _Adapter->ShowAdsBanner();
}

void AdsManager::HideBanner() {
    if (_Adapter) _Adapter->HideAdsBanner();
}

// An unknown placement is no error. It gives an empty id, which leaves the choice of unit to the
// adapter.
std::string AdsManager::AdId(AdsType type, Text placement) const {
    const auto mapped = mPlacementConfig[type].find(placement);
    return mapped != mPlacementConfig[type].end() ? mapped->second : "";
}

bool AdsManager::CanShowFullscreen() const { return _Adapter && !IsFullscreenAdShowing() && Utility::HasInternet(); }

// Whether an ad of the kind is ready. With a location, the question is reported as a request.
bool AdsManager::Ask(AdsType type, Text location, Text placement) {
    if (!_Adapter || !Utility::HasInternet()) return false;
    // Reported before the answer is known, so that requests which find no ad are counted too.
    if (!location.empty() && !IsFullscreenAdShowing())
        TrackingManager::I().TrackAdsReady(type, {{"location", location}});
    return _Adapter->IsAdAvailable(type, AdId(type, placement));
}

bool AdsManager::IsInterstitialAvailabie(Text placement) { return Ask(Interstitial, {}, placement); }

bool AdsManager::ShowInterstitial(AdCallback callback, Text reason, Text placement) {
    if (Utility::HasInternet() && !IsAdsRemoved() && !IsFullscreenAdShowing()) {
        TrackingManager::I().TrackAdsReady(Interstitial, {{"location", reason}});
        // The callback is passed without std::move because, after a refusal, it is still needed
        // below to report false.
        if (_Adapter && _Adapter->ShowAdsInterstitial(callback, AdId(Interstitial, placement))) {
            TrackingManager::I().TrackAdsView(Interstitial, {{"location", reason}});
            return true;
        }
    }
    if (callback) callback(false);
    return false;
}

bool AdsManager::IsRewardAvailable(Text location, Text placement, bool rewardAdOnly) {
    if (Ask(RewardedVideo, location, placement)) return true;
    // The location is left out here, since the first question has already reported this request.
    return !rewardAdOnly && _UseInterstitialForRewardAd && Ask(Interstitial, {}, {});
}

bool AdsManager::ShowRewardVideo(AdCallback callback, Text location, Text item_type, Text placement,
                                 bool rewardAdOnly) {
    if (!CanShowFullscreen()) return false;
    if (_Adapter->ShowAdsReward(callback, AdId(RewardedVideo, placement)))
        return BeginRewardedView(RewardedVideo, RewardedVideo, location, item_type);
    // This goes straight to the adapter and not through ShowInterstitial, which would refuse once
    // ads are removed. The view is tracked as InterstitialRewardedVideo, although an interstitial
    // is what appears.
    return !rewardAdOnly && _UseInterstitialForRewardAd && _Adapter->ShowAdsInterstitial(callback) &&
           BeginRewardedView(Interstitial, InterstitialRewardedVideo, location, item_type);
}

bool AdsManager::IsInterstitialRewardAvailable(Text location, Text placement) {
    return Ask(InterstitialRewardedVideo, location, placement);
}

bool AdsManager::ShowInterstitialRewardVideo(AdCallback callback, Text location, Text item_type, Text placement) {
    constexpr AdsType type = InterstitialRewardedVideo;
    return CanShowFullscreen() && _Adapter->ShowAdsInterstitialReward(callback, AdId(type, placement)) &&
           BeginRewardedView(type, type, location, item_type);
}

bool AdsManager::BeginRewardedView(AdsType shown, AdsType reportedAs, Text location, Text itemType) {
    if (!IsFullscreenAdShowing()) return false;
    if (_ShowSimpleLoadingScreen) CanvasManager::ShowSystemLoadingPopup(true);
    _Adapter->AddCallback(shown, [this](bool success) { OnRewardAdsViewed(success); });
    TrackingManager::I().TrackAdsView(reportedAs, {{"location", location}, {"type", itemType}});
    return true;
}

void AdsManager::OnRewardAdsViewed(bool success) {
    if (!success) {
        TrackingManager::I().TrackAdsRewardSkip();
    } else if (HasData()) {
        // The counter stops at the largest int, as a signed overflow would be undefined.
        if (mSaveData.RewardAdsViewed < std::numeric_limits<int>::max()) ++mSaveData.RewardAdsViewed;
        DataChanged = true;
    }
    // Reached after a skip as well as a success, to take down the popup that BeginRewardedView put
    // up. An override has to call this method or close the popup itself.
    if (_ShowSimpleLoadingScreen) CanvasManager::ShowSystemLoadingPopup(false);
}

bool AdsManager::IsOfferWallAvailable(Text location, Text placement) { return Ask(OfferWall, location, placement); }

bool AdsManager::ShowOfferWall(Text location, Text placement) {
    if (!CanShowFullscreen() || !_Adapter->ShowOfferWall(AdId(OfferWall, placement))) return false;
    TrackingManager::I().TrackAdsView(OfferWall, {{"location", location}});
    return true;
}

void AdsManager::CheckOfferwallReward() {
    if (_Adapter && !IsFullscreenAdShowing()) _Adapter->CheckOfferwallReward();
}

void AdsManager::onOfferwallRewardCallback(const TrackingParams* credits) {
    if (!credits) return;
    Log::Error("onOfferwallRewardCallback unhandle");
    if (std::ranges::any_of(mSaveData.TotalOfferwallCreditRewarded.values, [](int count) { return count > 0; }))
        HandleOfferwallReward();
}

void AdsManager::HandleOfferwallReward() { Log::Warning("Need to override and implement for each game!!!"); }

// Each total is read and zeroed in one step, so a credit is reported once: a total of 12 sends one
// event with the value 12, and a second call sends none. Names that are not in
// OfferwallCreditNames are left alone.
void AdsManager::onConsumeAllOfferwallReward() {
    for (Text name : OfferwallCreditNames)
        if (const int count = std::exchange(mSaveData.TotalOfferwallCreditRewarded[name], 0); count > 0)
            TrackingManager::I().TrackEvent("ADS_OFFERWALL_CLAIM", {{"type", name}, {"value", count}});
    DataChanged = true;
}

Routine AdsManager::CRAutoCheckOfferwallReward() {
    constexpr float FirstWaitSeconds = 3;
    constexpr int SecondsBetweenChecks = 300;
    co_await Seconds(FirstWaitSeconds);
    while (!IsOfferWallAvailable()) co_await Seconds(1);
    // Starting at -1 makes the first suitable pass check at once. The countdown then goes from 300
    // to -1 before the next check, one step for each pass that had internet and a safe state.
    // Other passes leave it as it is, so time offline postpones the check.
    for (int countdown = -1;;) {
        const bool counts = Utility::HasInternet() && IsSafeState();
        if (counts && countdown < 0) {
            CheckOfferwallReward();
            countdown = SecondsBetweenChecks;
        }
        co_await Seconds(1);
        if (counts) --countdown;
    }
}
