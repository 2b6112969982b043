/*
 * Loads the shared configuration asset and answers lookups on it. Load hands out a read-only
 * object, Fields ties its members to the asset's keys, and the queries then read those members.
 */
#include "framework/core/FrameworkGlobalConfig.h"

#include "engine/assets/Resources.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"

void iOSAppIdData::Fields(FieldList& fields) {
    fields.Add("packageId", packageId);
    fields.Add("appId", appId);
}

const std::map<std::string, std::string>& iOSATTConfig::ATTUsageDescription() {
    // Static, because callers get a reference that must outlive the call.
    static const std::map<std::string, std::string> prompts{
        {"en", "If you press Allow, your device's information is used to show you more relevant ads."},
        {"zh-Hans", "点击“允许”后，您的设备信息将用于向您展示更相关的广告内容。"}};
    return prompts;
}

std::shared_ptr<const FrameworkGlobalConfig> FrameworkGlobalConfig::Load(std::string_view path) {
    return path.empty() ? nullptr : Resources::Share<FrameworkGlobalConfig>(path);
}

void FrameworkGlobalConfig::Fields(FieldList& fields) {
    fields.Add("_IAPConfig", _IAPConfig);
    fields.Add("_AdsConfig", _AdsConfig);
    fields.Add("_iOSAppIds", _iOSAppIds);
    fields.Add("_TesterLocalAddress", _TesterLocalAddress);
}

int FrameworkGlobalConfig::GetiOSAppId(std::string_view packageId) const {
    // Compares whole identifiers, case included; the first entry wins if a package is listed
    // twice.
    const auto listed = std::ranges::find(_iOSAppIds, packageId, &iOSAppIdData::packageId);
    return listed != _iOSAppIds.end() ? listed->appId : 0;
}

bool FrameworkGlobalConfig::CheckTester() const {
    const auto isThisDevice = [](const std::string& tester) {
        return GetPlatform().device.LocalAddress().find(tester) != std::string::npos;
    };
    // An empty optional means not yet checked. The first answer, even false, stays for the life of
    // this object, and an empty tester list gives false without asking the device.
    if (!mIsTester) mIsTester = std::ranges::any_of(_TesterLocalAddress, isThisDevice);
    return *mIsTester;
}
