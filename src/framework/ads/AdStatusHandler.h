// Whether one ad unit has an ad ready. However often it is asked, it asks the service only now and then.
#pragma once

#include <limits>
#include <string>

#include "framework/ads/AdsType.h"

inline namespace Corvane {

class AdStatusHandler {
public:
    AdStatusHandler(AdsType type, std::string id) : _Type(type), _Id(std::move(id)) {}
    virtual ~AdStatusHandler() = default;

    // Ready, and for at least `safeTime` seconds of game time.
    bool IsAvailable(float safeTime);
    void ForceCheckAvailable() { OnAdAvailabilityUpdate(AskService()); }
    void OnAdAvailabilityUpdate(bool result);

    const AdsType _Type;
    const std::string _Id;
    // As last heard.
    bool _Available = false;

protected:
    // The questions to the service, one for each kind.
    virtual bool BannerAdAvailable() const { return false; }
    virtual bool InterstitialAdAvailable() const { return false; }
    virtual bool RewardAdAvailable() const { return false; }
    virtual bool InterstitialRewardAdAvailable() const { return false; }
    virtual bool OfferWallAvailable() const { return false; }

private:
    bool AskService() const;

    static constexpr double MaxAvailableTime = std::numeric_limits<float>::max();

    double mLastCheckTime = -1;
    double mAdAvailableTime = MaxAvailableTime;
};

}  // namespace Corvane
