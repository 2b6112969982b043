#include "framework/core/FrameworkGlobalConfig.h"

#include "engine/assets/Resources.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"

std::shared_ptr<const FrameworkGlobalConfig> FrameworkGlobalConfig::Load(std::string_view path) {
    return path.empty() ? nullptr : Resources::Share<FrameworkGlobalConfig>(path);
}

void FrameworkGlobalConfig::Fields(FieldList& fields) {
    fields.Add("_IAPConfig", _IAPConfig);
    fields.Add("_AdsConfig", _AdsConfig);
    fields.Add("_TesterLocalAddress", _TesterLocalAddress);
}

bool FrameworkGlobalConfig::CheckTester() const {
    const auto isThisDevice = [](const std::string& tester) {
        return GetPlatform().device.LocalAddress().find(tester) != std::string::npos;
    };
    if (!mIsTester) mIsTester = std::ranges::any_of(_TesterLocalAddress, isThisDevice);
    return *mIsTester;
}
