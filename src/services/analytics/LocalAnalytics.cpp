/*
 * Records events to files and gives the answers that a server otherwise would. Analytics events
 * are written only while collection is on, those of attribution always. Both services use one
 * stored installation id, made when either first needs it.
 */
#include "services/analytics/LocalAnalytics.h"

#include <locale>

#include "engine/base/Random.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "services/Answers.h"
#include "services/Settings.h"

namespace {

// Made once for each data folder, from nothing that identifies the machine.
std::string InstallationId() {
    constexpr const char* Preference = "installation_id";
    if (Preferences::GetString(Preference).empty()) {
        RandomSource random(GetPlatform().seed ^ GetPlatform().clock.UtcNow().time_since_epoch().count());
        // Padded to sixteen digits, so that ids have one length: 0x2a becomes 000000000000002a.
        Preferences::SetString(Preference, fmt::format("{:016x}", random.Next()));
    }
    return Preferences::GetString(Preference);
}

std::string PercentEscaped(std::string_view text) {
    constexpr std::string_view Unreserved = "-._~";
    std::string escaped;
    for (const char letter : text) {
        // The classic locale counts only ASCII letters and digits as plain, whatever the user's
        // locale. An é in UTF-8 is thus escaped byte by byte, to %C3%A9.
        const bool plain = std::isalnum(letter, std::locale::classic()) || Unreserved.find(letter) != Unreserved.npos;
        // Without the cast, a byte above 127 would be formatted as a negative number where char is
        // signed.
        escaped += plain ? std::string(1, letter) : fmt::format("%{:02X}", uint8_t(letter));
    }
    return escaped;
}

Json PromoParameters(const std::string& appId, const std::string& campaign) {
    return Json::Object({{"app_id", appId}, {"campaign", campaign}});
}

}  // namespace

void LocalAnalytics::LogEvent(const std::string& name, const Json& parameters) {
    if (mCollecting) mFile.Append(name, parameters);
}

void LocalAnalytics::RequestInstallationId(TextAnswer answer) {
    // The id is looked up, and made if need be, when the answer runs rather than now.
    Answers::Post([answer] { answer(InstallationId()); });
}

void LocalAttribution::Start(const std::string&, const std::string&, TextAnswer onConversionData) {
    Answers::Post([onConversionData] { onConversionData(R"({"status":"organic"})"); });
}

std::string LocalAttribution::DeviceId() { return "local-" + InstallationId(); }

void LocalAttribution::RecordPromoImpression(const std::string& appId, const std::string& campaign) {
    SendEvent("promo_impression", PromoParameters(appId, campaign));
}

void LocalAttribution::RecordPromoClickAndOpenStore(const std::string& appId, const std::string& campaign) {
    SendEvent("promo_click", PromoParameters(appId, campaign));
    // The click is recorded even when there is no store to open. Escaping keeps the id a single
    // piece of the address: a&b becomes a%26b.
    if (const std::string& store = Settings::Get().promoStoreUrl; !store.empty())
        GetPlatform().device.OpenUrl(store + PercentEscaped(appId));
}
