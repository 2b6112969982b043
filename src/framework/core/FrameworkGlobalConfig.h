// The framework's configuration asset, which the ads manager, the analytics hub and the pack catalogue share.
#pragma once

#include "framework/ads/BaseAdapterConfig.h"

inline namespace Corvane {

struct FrameworkGlobalConfig {
    static constexpr const char* DefaultPath = "DataTable/FrameworkGlobalConfig";

    // Null for an empty path.
    static std::shared_ptr<const FrameworkGlobalConfig> Load(std::string_view path = DefaultPath);

    void Fields(FieldList& fields);
    // Whether the device's local network address contains one of the testers'. The device is asked once.
    bool CheckTester() const;

    // The resource path of the pack table.
    std::string _IAPConfig;
    std::optional<BaseAdapterConfig> _AdsConfig;
    std::vector<std::string> _TesterLocalAddress;

private:
    mutable std::optional<bool> mIsTester;
};

}  // namespace Corvane
