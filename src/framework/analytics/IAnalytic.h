// A backend of the analytics hub. One whose set-up has not succeeded sends nothing.
#pragma once

#include "framework/analytics/TrackingParams.h"

inline namespace Corvane {

class IAnalytic {
public:
    virtual ~IAnalytic() = default;

    virtual void Init(const std::vector<std::string>& args) = 0;
    virtual void TrackEvent(const std::string& name, const TrackingParams& parameters) = 0;
    virtual void ApplicationOnPause(bool /*paused*/) {}

    bool InitSuccess = false;
};

}  // namespace Corvane
