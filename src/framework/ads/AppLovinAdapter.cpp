/*
 * Connects the ad service to the shared adapter logic. A load request comes back as OnLoaded or
 * OnLoadFailed, and both meet in OnLoadAnswered. ShowAd stores the callback, starts a timeout and
 * asks the service to show; the notices that follow lead to EndShow or, for a closed rewarded
 * video, to CRWaitForReward, and either one runs the pending callbacks.
 */
#include "framework/ads/AppLovinAdapter.h"

#include "engine/sound/SoundSource.h"
#include "framework/ads/AdsManager.h"
#include "framework/analytics/TrackingManager.h"
#include "services/Services.h"
#include "services/Settings.h"

namespace {

// Both must pass before an ad that has not appeared counts as failed.
constexpr float ShowTimeoutSeconds = 7;
constexpr long ShowTimeoutFrames = 90;
constexpr float LateRewardSeconds = 1;

AdService& Service() { return *Services::Get().ads; }

// The format's numeric value is the index, so the table must keep the order of AdFormat.
AdsType TypeOf(AdFormat format) {
    constexpr AdsType Types[] = {AdsType::Banner, AdsType::Interstitial, AdsType::RewardedVideo};
    return Types[size_t(format)];
}

// Nothing for the banner, and for the kinds that the service lacks.
std::optional<AdFormat> FullscreenFormatOf(AdsType type) {
    if (type == AdsType::Interstitial) return AdFormat::Interstitial;
    if (type == AdsType::RewardedVideo) return AdFormat::Rewarded;
    return {};
}

BannerPlace AdapterBannerPosition(BannerPosition position) {
    switch (position) {
        case BannerPosition::Top: return BannerPlace::TopCenter;
        case BannerPosition::TopLeft: return BannerPlace::TopLeft;
        case BannerPosition::TopRight: return BannerPlace::TopRight;
        case BannerPosition::BottomLeft: return BannerPlace::BottomLeft;
        case BannerPosition::BottomRight: return BannerPlace::BottomRight;
        // Center ends up here together with Bottom, so both are placed at the bottom centre.
        default: return BannerPlace::BottomCenter;
    }
}

class MaxAdStatusHandler final : public AdStatusHandler {
public:
    using AdStatusHandler::AdStatusHandler;

private:
    // Returns the state last recorded, so polling never changes a banner; only load answers do.
    // The kinds not overridden here keep the base answer, false.
    bool BannerAdAvailable() const override { return _Available; }
    bool InterstitialAdAvailable() const override { return Service().IsReady(AdFormat::Interstitial, _Id); }
    bool RewardAdAvailable() const override { return Service().IsReady(AdFormat::Rewarded, _Id); }
};

}  // namespace

// The base Init waits until OnInitialized, so the configuration is copied for use then. An Android
// section is required, and AdsManager::Init checks for it beforehand.
void AppLovinAdapter::Init(const BaseAdapterConfig& config) {
    mConfig = config;
    const std::string& key = config.Android.value().ApplovingSDKKey;
    Service().Initialize(key.empty() ? Settings::Get().adsKey : key, this);
}

void AppLovinAdapter::OnInitialized() {
    // Repeats the choice in mIsMuted, which SetMute may have stored before the service was ready.
    Service().SetMuted(mIsMuted);
    BaseAdsAdapter::Init(mConfig);
}

void AppLovinAdapter::SetMute(bool mute) {
    mIsMuted = mute;
    Service().SetMuted(mute);
}

void AppLovinAdapter::SetCustomUserId(Text userId) { Service().SetUserId(userId); }

std::unique_ptr<AdStatusHandler> AppLovinAdapter::CreateAdHandler(AdsType type, Text id) {
    return std::make_unique<MaxAdStatusHandler>(type, id);
}

void AppLovinAdapter::DownloadAd(AdStatusHandler& ad) {
    BaseAdsAdapter::DownloadAd(ad);
    if (const std::optional<AdFormat> format = FullscreenFormatOf(ad._Type)) Service().Load(*format, ad._Id);
    if (ad._Type == AdsType::Banner) Service().CreateBanner(ad._Id, AdapterBannerPosition(mBannerPosition));
}

void AppLovinAdapter::OnLoaded(AdFormat format, Text id) {
    OnLoadAnswered(TypeOf(format), id, true, {});
    // ShowAdsBanner gives up while the unit is unavailable, so a show asked for before the load
    // finished is carried out now. The answer has to be recorded first for that check to pass.
    if (format == AdFormat::Banner) mBannerAdVisibility ? ShowAdsBanner() : HideAdsBanner();
}

void AppLovinAdapter::OnLoadFailed(AdFormat format, Text id, Text errorCode) {
    OnLoadAnswered(TypeOf(format), id, false, errorCode);
}

void AppLovinAdapter::OnLoadAnswered(AdsType type, Text id, bool loaded, Text errorCode) {
    AdStatusHandler* ad = FindUnit(id);
    if (!ad) return;
    // Only the answer to the load in progress may complete it; an answer for another unit of the
    // same kind must not.
    if (ad == GetCurrentDownload(type)) return AdDownloadCallback(type, loaded, errorCode);
    // A late answer to a load that had been given up.
    ad->OnAdAvailabilityUpdate(loaded);
    ForceFreeCurrentDownload(type);
}

void AppLovinAdapter::ShowAdsBanner() {
    BaseAdsAdapter::ShowAdsBanner();
    const Units& banners = mDefaultAdList[AdsType::Banner];
    if (banners.empty() || !banners.front()->_Available) return;
    Service().ShowBanner(banners.front()->_Id);
    AdsManager::EventOnBannerAdsChanged.Raise(true);
}

void AppLovinAdapter::HideAdsBanner() {
    BaseAdsAdapter::HideAdsBanner();
    AdsManager::EventOnBannerAdsChanged.Raise(false);
    if (const Units& banners = mDefaultAdList[AdsType::Banner]; !banners.empty())
        Service().HideBanner(banners.front()->_Id);
}

bool AppLovinAdapter::ShowAd(AdsType type, AdCallback callback, Text adId) {
    const std::optional<AdFormat> format = FullscreenFormatOf(type);
    // The unit is looked up before anything is stored, so a refusal leaves no pending callback and
    // no timeout behind.
    AdStatusHandler* ad = format ? FindAvailable(type, adId) : nullptr;
    if (!ad) return false;
    BaseAdsAdapter::ShowAd(type, std::move(callback), adId);
    mCurrentFullscreenAd = ad;
    mHaveRewarded = false;
    mShowTimeoutThread.Stop();
    // The timeout is running before Show is called, so that a notice arriving during that call can
    // already stop it.
    mShowTimeoutThread = StartRoutine(CRShowTimeout(*format));
    Service().Show(*format, ad->_Id);
    return true;
}

Routine AppLovinAdapter::CRShowTimeout(AdFormat format) {
    // Started at frame 1000, this gives up at frame 1091 at the earliest. At 60 frames a second
    // the seven seconds decide; at 10 only 70 frames have passed by then, and the wait goes on for
    // about two seconds more.
    const long lastFrame = Time::Frame() + ShowTimeoutFrames;
    co_await UnscaledSeconds(ShowTimeoutSeconds);
    while (Time::Frame() <= lastFrame) co_await NextFrame();
    OnDisplayFailed(format);
}

void AppLovinAdapter::OnDisplayed(AdFormat) {
    SoundSource::SetMasterVolume(0);
    mHaveRewarded = false;
    mFullScreenAdShowing = true;
    mShowTimeoutThread.Stop();
    AdsManager::EventOnFullScreenAdsShown.Raise();
}

void AppLovinAdapter::OnHidden(AdFormat format) {
    // Closing an interstitial already counts as success. A rewarded video must first find out
    // whether the reward was granted.
    if (format != AdFormat::Rewarded) return EndShow(format, true);
    SoundSource::SetMasterVolume(1);
    ReleaseCurrentAd();
    mDelayRewardCheckThread.Stop();
    mDelayRewardCheckThread = StartRoutine(CRWaitForReward());
}

// Some networks grant the reward just after the video has closed. The adapter stays busy meanwhile.
Routine AppLovinAdapter::CRWaitForReward() {
    // Unscaled time keeps the wait at one second even if the game is paused or slowed. A reward
    // granted before the video closed ends the wait at once.
    const double deadline = Time::PreciseUnscaledNow() + LateRewardSeconds;
    while (!mHaveRewarded && Time::PreciseUnscaledNow() < deadline) co_await NextFrame();
    mFullScreenAdShowing = false;
    // The exchange clears the grant, so that it cannot count for a later video.
    RunPendingCallbacks(AdsType::RewardedVideo, std::exchange(mHaveRewarded, false));
}

void AppLovinAdapter::EndShow(AdFormat format, bool result) {
    SoundSource::SetMasterVolume(1);
    mShowTimeoutThread.Stop();
    RunPendingCallbacks(TypeOf(format), result);
    ReleaseCurrentAd();
    mFullScreenAdShowing = false;
}

// A shown ad is used up, so its unit becomes unavailable until another load succeeds. Clearing the
// pointer makes a second call harmless.
void AppLovinAdapter::ReleaseCurrentAd() {
    if (AdStatusHandler* ad = std::exchange(mCurrentFullscreenAd, nullptr)) ad->OnAdAvailabilityUpdate(false);
}

void AppLovinAdapter::OnClicked(AdFormat format) { TrackingManager::I().TrackAdsClick(TypeOf(format)); }

void AppLovinAdapter::OnRevenuePaid(AdFormat format, double dollars, Text network) {
    TrackAdRevenue(TypeOf(format), dollars, network, "USD");
}
