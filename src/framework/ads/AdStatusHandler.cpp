/*
 * Caches the readiness of one ad unit. IsAvailable asks the service again only after one second,
 * or five while an ad is ready, and polled and pushed answers alike are recorded by
 * OnAdAvailabilityUpdate.
 */
#include "framework/ads/AdStatusHandler.h"

#include "engine/scene/Time.h"

namespace {
constexpr double AskAgainWhenReadySeconds = 5;
constexpr double AskAgainSeconds = 1;
}  // namespace

bool AdStatusHandler::IsAvailable(float safeTime) {
    const double now = Time::PreciseNow();
    if (now - mLastCheckTime > (_Available ? AskAgainWhenReadySeconds : AskAgainSeconds)) {
        mLastCheckTime = now;
        // Only a changed answer is recorded. Recording a repeated yes would move mAdAvailableTime
        // forward, and a long `safeTime` would never be reached.
        if (AskService() != _Available) OnAdAvailabilityUpdate(!_Available);
    }
    return _Available && now >= mAdAvailableTime + safeTime;
}

bool AdStatusHandler::AskService() const {
    switch (_Type) {
        case AdsType::Banner: return BannerAdAvailable();
        case AdsType::Interstitial: return InterstitialAdAvailable();
        case AdsType::RewardedVideo: return RewardAdAvailable();
        case AdsType::InterstitialRewardedVideo: return InterstitialRewardAdAvailable();
        case AdsType::OfferWall: return OfferWallAvailable();
        default: return false;
    }
}

void AdStatusHandler::OnAdAvailabilityUpdate(bool result) {
    mLastCheckTime = Time::PreciseNow();
    _Available = result;
    mAdAvailableTime = result ? mLastCheckTime : MaxAvailableTime;
}
