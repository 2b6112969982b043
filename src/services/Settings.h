// The build's version, keys and addresses: assets/settings.json, overlaid by settings.json in the data folder.
// An address that is not set is empty, and opens nothing.
#pragma once

#include <string>

class FieldList;

struct Settings {
    static const Settings& Get();

    void Fields(FieldList& fields);

    std::string version;
    std::string applicationId;
    std::string adsKey;
    std::string attributionKey;
    std::string remoteConfigUrl;
    std::string geoLookupUrl;
    std::string storePageUrl;
    std::string promoStoreUrl;
    std::string privacyPolicyUrl;
    std::string termsOfUseUrl;
    std::string fanPageUrl;
    std::string feedbackMail;
};
