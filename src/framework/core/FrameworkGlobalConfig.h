// The framework's configuration asset, which the ads manager, the analytics hub and the pack catalogue share.
#pragma once

#include <map>

#include "framework/ads/BaseAdapterConfig.h"

inline namespace Corvane {

struct iOSAppIdData {
    void Fields(FieldList& fields);

    std::string packageId;
    int appId = 0;
};

// The tracking permission of the other phone platform, which this one never asks for.
struct iOSATTConfig {
    // The prompt, by language code.
    static const std::map<std::string, std::string>& ATTUsageDescription();
    static bool IsOSReady() { return false; }
};

struct FrameworkGlobalConfig {
    static constexpr const char* DefaultPath = "DataTable/FrameworkGlobalConfig";

    // Null for an empty path.
    static std::shared_ptr<const FrameworkGlobalConfig> Load(std::string_view path = DefaultPath);

    void Fields(FieldList& fields);
    // Whether the device's local network address contains one of the testers'. The device is asked once.
    bool CheckTester() const;

    // The resource path of the pack table.
    const std::string& IAPConfig() const { return _IAPConfig; }
    // Null when the game has no ads.
    const BaseAdapterConfig* AdsConfig() const { return _AdsConfig ? &*_AdsConfig : nullptr; }
    // 0 for a package that is not listed.
    int GetiOSAppId(std::string_view packageId) const;

private:
    std::string _IAPConfig;
    std::optional<BaseAdapterConfig> _AdsConfig;
    std::vector<iOSAppIdData> _iOSAppIds;
    std::vector<std::string> _TesterLocalAddress;
    mutable std::optional<bool> mIsTester;
};

}  // namespace Corvane
