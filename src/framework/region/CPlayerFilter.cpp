/*
 * Runs its checks in one routine that either ends early, which leaves the player at the gate, or
 * falls through to the change of scene. The device's own language and region come first, as they
 * need no network. The country lookup follows only when it is configured and there is internet.
 */
#include "framework/region/CPlayerFilter.h"

#include "engine/assets/Fields.h"
#include "engine/base/Letters.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "framework/core/Utility.h"
#include "services/Settings.h"

inline namespace Corvane {

REGISTER_COMPONENT(CPlayerFilter);

namespace {

// Only the code is lowered, so an entry in capitals never matches. An entry may sit anywhere in
// the code: "zh-Hans-CN" contains "cn".
bool ContainsAny(const std::string& code, const std::vector<std::string>& entries) {
    const std::string lower = ToLower(code);
    return std::ranges::any_of(entries, [&lower](const std::string& entry) { return lower.find(entry) != lower.npos; });
}

std::string CountryIn(const HttpResponse& response) {
    // A failed request or an unreadable answer becomes a null value, which gives no country.
    const Json answer = Json::TryParse(response.Succeeded() ? response.body : "").value_or(nullptr);
    return answer["country_code"].IsString() ? answer["country_code"].AsString() : "";
}

}  // namespace

void CPlayerFilter::Fields(FieldList& fields) {
    fields.Add("RestrictLanguages", RestrictLanguages);
    fields.Add("RestrictRegions", RestrictRegions);
    fields.Add("RestrictRegionsByIP", RestrictRegionsByIP);
    fields.Add("IPSite", IPSite);
    fields.Add("NextScene", NextScene);
}

Routine CPlayerFilter::CRCheck() {
    const DeviceInfo device = GetPlatform().device.Info();
    if (std::ranges::count(RestrictLanguages, device.language) > 0 || ContainsAny(device.region, RestrictRegions))
        co_return;

    const HttpRequest lookup{.url = IPSite.empty() ? Settings::Get().geoLookupUrl : IPSite};
    if (!RestrictRegionsByIP.empty() && !lookup.url.empty() && Utility::HasInternet()) {
        const std::shared_ptr<const HttpResponse> response = GetPlatform().http.Get(lookup);
        while (!response->done) co_await NextFrame();
        if (ContainsAny(CountryIn(*response), RestrictRegionsByIP)) co_return;
    }

    // Without a lookup nothing above has waited, so this wait is what moves the scene change to a
    // later frame than the checks.
    co_await NextFrame();
    Obj().Scene()->Destroy();
    World::I().LoadScene(NextScene);
}

}  // namespace Corvane
