/*
 * Hands the hub's events to the analytics and attribution services. Both backends rebuild the
 * parameters as a JSON object: the first keeps each value's type, the second sends every value as
 * text. `Init` comes before events, and `InitSuccess` records that it went through. Conversion
 * data takes the opposite way, from the attribution service into the preferences, where it
 * outlives the session.
 */
#include "framework/analytics/Backends.h"

#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "framework/core/Utility.h"
#include "framework/remote/FirebaseInstance.h"
#include "services/Services.h"
#include "services/analytics/AnalyticsService.h"

namespace {
constexpr const char* ConversionDataPreference = "AF_CONVERSION_DATA";
}

void FirebaseAnalytics::Init(const std::vector<std::string>&) {
    // The device id is read now, but the rest runs when Firebase is ready, so `InitSuccess` may
    // still be false after `Init` returns.
    FirebaseInstance::ChecAndTryInit(this, [this, userId = Utility::GetUDID()] {
        AnalyticsService& service = *Services::Get().analytics;
        service.SetUserId(userId);
        service.SetCollectionEnabled(true);
        service.LogLogin();
        InitSuccess = true;
    });
}

void FirebaseAnalytics::TrackEvent(const std::string& name, const TrackingParams& parameters) {
    if (!FirebaseInstance::HasInstance()) return;
    Json typed = Json::Object();
    for (const auto& [key, value] : parameters) typed.Set(key, value.AsJson());
    Services::Get().analytics->LogEvent(name, typed);
}

std::string AppsFlyerAnalytics::GetConversionData() { return Preferences::GetString(ConversionDataPreference); }

void AppsFlyerAnalytics::Init(const std::vector<std::string>& args) {
    // `at` throws when fewer than two arguments are given, while an empty one just leaves the
    // backend off.
    const std::string& developerKey = args.at(0);
    const std::string& appId = args.at(1);
    if (developerKey.empty() || appId.empty()) return;
    Services::Get().attribution->Start(developerKey, appId, onConversionDataSuccess);
    InitSuccess = true;
}

void AppsFlyerAnalytics::TrackEvent(const std::string& name, const TrackingParams& parameters) {
    if (!InitSuccess) return;
    Json texts = Json::Object();
    for (const auto& [key, value] : parameters) texts.Set(key, value.Text());
    Services::Get().attribution->SendEvent(name, texts);
}

std::string AppsFlyerAnalytics::UDID() const { return InitSuccess ? Services::Get().attribution->DeviceId() : ""; }

void AppsFlyerAnalytics::onConversionDataSuccess(const std::string& data) {
    Preferences::SetString(ConversionDataPreference, data);
}

void AppsFlyerAnalytics::onOpenStoreLinkGenerated(const std::string& link) { GetPlatform().device.OpenUrl(link); }
