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
    virtual bool AskService() const { return false; }

private:
    static constexpr double MaxAvailableTime = std::numeric_limits<float>::max();

    double mLastCheckTime = -1;
    double mAdAvailableTime = MaxAvailableTime;
};

}  // namespace Corvane
