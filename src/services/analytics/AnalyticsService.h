// The two services that events are sent to: analytics takes them all, attribution a chosen few.
#pragma once

#include <functional>
#include <string>

#include "engine/base/Json.h"

using TextAnswer = std::function<void(const std::string&)>;

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void SetUserId(const std::string& id) = 0;
    // Events are dropped while it is off, as it is at first.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogLogin() = 0;
    // The parameters are an object of texts and numbers.
    virtual void LogEvent(const std::string& name, const Json& parameters) = 0;
    // No answer comes when the request fails.
    virtual void RequestInstallationId(TextAnswer answer) = 0;
};

class AttributionService {
public:
    virtual ~AttributionService() = default;

    virtual void Start(const std::string& developerKey, const std::string& appId, TextAnswer onConversionData) = 0;
    virtual std::string DeviceId() = 0;
    // The parameters are an object of texts.
    virtual void SendEvent(const std::string& name, const Json& parameters) = 0;

    // Cross-promotion of another game, by its store id. The id is outside input.
    virtual void RecordPromoImpression(const std::string& appId, const std::string& campaign) = 0;
    virtual void RecordPromoClickAndOpenStore(const std::string& appId, const std::string& campaign) = 0;
};
