// The hub's two backends: one hands events to the analytics service, the other to the attribution service.
#pragma once

#include "engine/base/Ref.h"
#include "framework/analytics/IAnalytic.h"

inline namespace Corvane {

class FirebaseAnalytics final : public IAnalytic, public Tracked {
public:
    // Takes no arguments, and succeeds once the cloud services are ready.
    void Init(const std::vector<std::string>& args) override;
    void TrackEvent(const std::string& name, const TrackingParams& parameters) override;
};

class AppsFlyerAnalytics final : public IAnalytic {
public:
    // What the service last said of where this installation came from; empty before.
    static std::string GetConversionData();

    // Takes the developer key and the application's id.
    void Init(const std::vector<std::string>& args) override;
    void TrackEvent(const std::string& name, const TrackingParams& parameters) override;
    // The service's id for the device; empty unless it has started.
    std::string UDID() const;

    static void onConversionDataSuccess(const std::string& data);
    static void onOpenStoreLinkGenerated(const std::string& link);
};

}  // namespace Corvane
