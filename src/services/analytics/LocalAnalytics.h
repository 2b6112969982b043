// The embedded analytics and attribution: each event is a line of a file in the data folder, and nothing leaves
// the machine.
#pragma once

#include "services/analytics/AnalyticsService.h"
#include "services/analytics/EventFile.h"

class LocalAnalytics final : public AnalyticsService {
public:
    // The user's id is also the key to the save file, and one machine's log has one user: it is not written down.
    void SetUserId(const std::string&) override {}
    void SetCollectionEnabled(bool enabled) override { mCollecting = enabled; }
    void LogLogin() override { LogEvent("login", Json::Object()); }
    void LogEvent(const std::string& name, const Json& parameters) override;
    void RequestInstallationId(TextAnswer answer) override;

private:
    EventFile mFile{"analytics.jsonl"};
    bool mCollecting = false;
};

class LocalAttribution final : public AttributionService {
public:
    void Start(const std::string& developerKey, const std::string& appId, TextAnswer onConversionData) override;
    std::string DeviceId() override;
    void SendEvent(const std::string& name, const Json& parameters) override { mFile.Append(name, parameters); }
    void RecordPromoImpression(const std::string& appId, const std::string& campaign) override;
    void RecordPromoClickAndOpenStore(const std::string& appId, const std::string& campaign) override;

private:
    EventFile mFile{"attribution.jsonl"};
};
