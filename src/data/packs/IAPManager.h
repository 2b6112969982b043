// The pack catalogue: it groups the pack table's rows and runs the path by which a pack is granted. There is no
// payment, so a pack that is taken is granted and saved at once. What the rewards mean is left to a subclass.
#pragma once

#include <span>

#include "data/packs/PackageInfo.h"
#include "framework/core/FrameworkGlobalConfig.h"
#include "framework/core/Singleton.h"

class IAPManager : public ManualSingletonMono<IAPManager> {
public:
    using Text = const std::string&;
    using CallbackDelegate = std::function<void(bool success, const std::string& name)>;

    // After the owned packs have been worked out again.
    static inline Event<> EventOnIAPPackRefreshed;

    void Awake() override;

    // An unknown pack gives false, and its callback is not answered.
    virtual bool TakePack(Text packName, CallbackDelegate callback, Text location);
    // Makes each identifier the current package of the first group whose name it contains.
    void SetActivePackages(std::span<const std::string> identifiers);

    // In table order.
    const std::vector<ActivePackageInfo>& ActivePackages() const { return mActivePackages; }
    // The current package of a pack. Each of these three is null for what the catalogue lacks.
    const PackageInfo* FindPackage(std::string_view packName) const;
    const PackageInfo* PackageIdentifierToPackageInfo(Text identifier) const;
    const ActivePackageInfo* PackageIdentifierToActivePackage(Text identifier) const;
    // The identifier of the package granted last.
    Text LastIAPPack() const { return mLastPackId; }

    // The resource path of the framework's configuration.
    std::string _Config = FrameworkGlobalConfig::DefaultPath;

protected:
    // The location of a grant that no screen asked for.
    static constexpr const char* LaunchLocation = "launch";

    // The pack table; empty when the configuration names none.
    virtual IAPPackages PackageConfig() const;
    virtual void OnPurchaseSucceededEvent(Text packageId);
    virtual void HandleReward(Text rewardName, int rewardAmount) = 0;
    virtual void TrackPurchase(Text packageId, Text location);
    virtual void OnIAPPackRefreshed() { EventOnIAPPackRefreshed.Raise(); }

    std::string mPurchaseLocation = LaunchLocation;

private:
    static constexpr const char* Unknown = "unknown";

    void BuildCatalogue(std::vector<PackageInfo> packages);
    void Answer(bool success, Text name);

    CallbackDelegate mCallback;
    std::vector<ActivePackageInfo> mActivePackages;
    std::string mLastPackId = Unknown;
};
