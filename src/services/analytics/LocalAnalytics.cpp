#include "services/analytics/LocalAnalytics.h"

#include "engine/base/Random.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "services/Answers.h"

namespace {

// Made once for each data folder, from nothing that identifies the machine.
std::string InstallationId() {
    constexpr const char* Preference = "installation_id";
    if (Preferences::GetString(Preference).empty()) {
        RandomSource random(GetPlatform().seed ^ GetPlatform().clock.UtcNow().time_since_epoch().count());
        Preferences::SetString(Preference, fmt::format("{:016x}", random.Next()));
    }
    return Preferences::GetString(Preference);
}

}  // namespace

void LocalAnalytics::LogEvent(const std::string& name, const Json& parameters) {
    if (mCollecting) mFile.Append(name, parameters);
}

void LocalAnalytics::RequestInstallationId(TextAnswer answer) {
    Answers::Post([answer] { answer(InstallationId()); });
}

void LocalAttribution::Start(const std::string&, const std::string&, TextAnswer onConversionData) {
    Answers::Post([onConversionData] { onConversionData(R"({"status":"organic"})"); });
}

std::string LocalAttribution::DeviceId() { return "local-" + InstallationId(); }
