/*
 * Loads the settings on the first Get and keeps them for later calls. The shipped values are the
 * base, and the file in the data folder is read over a copy of them.
 */
#include "services/Settings.h"

#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/platform/Platform.h"

namespace {

Settings Load() {
    const Settings shipped = Resources::Load<Settings>("settings");
    const std::filesystem::path file = GetPlatform().dataFolder / "settings.json";
    const std::optional<std::string> text = Files::Read(file);
    // Having no such file is the plain case, so it brings no warning.
    if (!text) return shipped;
    try {
        // A copy is filled, so a file that fails halfway leaves none of its values behind.
        Settings overlaid = shipped;
        FromJson(Json::Parse(*text, Json::Comments::Allow), overlaid);
        return overlaid;
    } catch (const std::runtime_error&) {
        Log::Warning("{} is damaged; using the shipped settings", file.string());
        return shipped;
    }
}

}  // namespace

const Settings& Settings::Get() {
    static RunLocal<std::optional<Settings>> settings;
    // The optional is empty until the first call, so later edits of the file are not picked up.
    if (!*settings) *settings = Load();
    return **settings;
}

void Settings::Fields(FieldList& fields) {
    fields.Add("version", version);
    fields.Add("application_id", applicationId);
    fields.Add("ads_key", adsKey);
    fields.Add("attribution_key", attributionKey);
    fields.Add("remote_config_url", remoteConfigUrl);
    fields.Add("geo_lookup_url", geoLookupUrl);
    fields.Add("store_page_url", storePageUrl);
    fields.Add("promo_store_url", promoStoreUrl);
    fields.Add("privacy_policy_url", privacyPolicyUrl);
    fields.Add("terms_of_use_url", termsOfUseUrl);
    fields.Add("fan_page_url", fanPageUrl);
    fields.Add("feedback_mail", feedbackMail);
}
