/*
 * Groups the rows of the pack table into a catalogue and grants packs from it. A pack is found by
 * its group's name or by the identifier of any package in the group. TakePack leaves the callback
 * and the location in members, and OnPurchaseSucceededEvent uses them while it hands out rewards,
 * saves, answers, tracks and refreshes, in that order. A callback may start another take, which
 * overwrites those members, so they are copied or emptied before it runs.
 */
#include "data/packs/IAPManager.h"

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "framework/analytics/TrackingManager.h"
#include "framework/core/Utility.h"
#include "framework/save/SaveGameManager.h"

namespace {

// A variant's identifier is its group's, of this many parts, and more.
constexpr size_t GroupIdParts = 4;

// One more than the number of dots: "a.b.c.d" has 4 parts.
size_t CountParts(const PackageInfo& package) { return std::ranges::count(package.PackageIdentifier, '.') + 1; }

// Only the longest identifiers of a table are variants, and only if some are shorter.
std::string GroupId(const PackageInfo& package, size_t fewestParts, size_t mostParts) {
    // In a table of 4-part and 5-part identifiers, "a.b.c.d.e" joins the group "a.b.c.d". If all
    // have 5 parts, each row is a group of its own.
    if (fewestParts == mostParts || CountParts(package) < mostParts) return package.PackageIdentifier;
    std::vector<std::string> parts = Utility::Split(package.PackageIdentifier, '.');
    // Drops the variant's extra parts, and pads a shorter identifier with empty ones so that the
    // four reads below stay in range.
    parts.resize(GroupIdParts);
    return fmt::format("{}.{}.{}.{}", parts[0], parts[1], parts[2], parts[3]);
}

}  // namespace

void IAPManager::Awake() {
    ManualSingletonMono::Awake();
    try {
        BuildCatalogue(PackageConfig().Data);
    } catch (const AssetError& error) {
        // A failure can strike after some groups are built and leave the last one without a
        // default package, on which Name would throw. An empty catalogue makes the lookups return
        // null instead.
        mActivePackages.clear();
        Log::Error("[IAPManager] Cannot load the pack table: {}", error.what());
    }
}

IAPPackages IAPManager::PackageConfig() const {
    const auto config = FrameworkGlobalConfig::Load(_Config);
    return config && !config->IAPConfig().empty() ? Resources::Load<IAPPackages>(config->IAPConfig()) : IAPPackages();
}

void IAPManager::BuildCatalogue(std::vector<PackageInfo> packages) {
    // Also protects the dereferences below, since an empty table has no shortest or longest row.
    if (packages.empty()) return;
    FrameworkGlobalConfig::Load(_Config)->CheckTester();
    const auto [shortest, longest] = std::ranges::minmax_element(packages, {}, CountParts);
    // Keeps the order in which groups first appear in the table; the map beside it sorts by
    // identifier.
    std::vector<std::string> groupIds;
    std::map<std::string, std::vector<PackageInfo>> groups;
    for (PackageInfo& package : packages) {
        package.DisplayPrice = fmt::format("{} {}", package.Price, package.Currency);
        const std::string groupId = GroupId(package, CountParts(*shortest), CountParts(*longest));
        if (!groups.contains(groupId)) groupIds.push_back(groupId);
        // The row is copied, so its display price has to be filled in first.
        groups[groupId].push_back(package);
    }
    for (const std::string& groupId : groupIds) mActivePackages.emplace_back().SetPackageList(groupId, groups[groupId]);
}

const PackageInfo* IAPManager::FindPackage(std::string_view packName) const {
    const auto group = std::ranges::find(mActivePackages, packName, &ActivePackageInfo::Name);
    return group == mActivePackages.end() ? nullptr : &group->CurrentActivePackage();
}

const ActivePackageInfo* IAPManager::PackageIdentifierToActivePackage(Text identifier) const {
    // Looks through variants too, not just each group's current package.
    for (const ActivePackageInfo& group : mActivePackages)
        if (group.Find(identifier)) return &group;
    return nullptr;
}

const PackageInfo* IAPManager::PackageIdentifierToPackageInfo(Text identifier) const {
    const ActivePackageInfo* group = PackageIdentifierToActivePackage(identifier);
    return group ? group->Find(identifier) : nullptr;
}

void IAPManager::SetActivePackages(std::span<const std::string> identifiers) {
    for (const std::string& identifier : identifiers) {
        const auto group = std::ranges::find_if(mActivePackages, [&identifier](const ActivePackageInfo& candidate) {
            return identifier.find(candidate.Name()) != identifier.npos;
        });
        // The group ignores an identifier that it does not hold, so a chance match on the name
        // leaves its current package alone.
        if (group != mActivePackages.end()) group->SetActivePackage(identifier);
    }
    // Raised once for the whole batch, even if no package changed.
    EventOnIAPPackRefreshed.Raise();
}

bool IAPManager::TakePack(Text packName, CallbackDelegate callback, Text location) {
    const PackageInfo* package = FindPackage(packName);
    if (!package) return false;
    mCallback = std::move(callback);
    mPurchaseLocation = location;
    // A virtual call, so a subclass can do its counting before the rewards are handed out.
    OnPurchaseSucceededEvent(package->PackageIdentifier);
    return true;
}

void IAPManager::OnPurchaseSucceededEvent(Text packageId) {
    if (mPurchaseLocation.empty()) mPurchaseLocation = Unknown;
    // The callback may take another pack.
    const std::string location = mPurchaseLocation;
    const ActivePackageInfo* group = PackageIdentifierToActivePackage(packageId);
    mLastPackId = group ? packageId : Unknown;
    if (group) {
        // Takes the rewards of the package that was asked for, which need not be the group's
        // current one.
        for (const RewardInfo& reward : group->Find(packageId)->Rewards) HandleReward(reward.Name, reward.Amount);
        // Saved before the answer, so the grant is already stored when the callback runs.
        SaveGameManager::I().Save();
        Answer(true, group->Name());
        if (location != Unknown && location != LaunchLocation) TrackPurchase(packageId, location);
    } else {
        Answer(false, "unknow package id");
    }
    OnIAPPackRefreshed();
}

void IAPManager::Answer(bool success, Text name) {
    // The member is emptied before the call. A callback that takes another pack can then store its
    // own, and neither is answered twice.
    if (const CallbackDelegate callback = std::exchange(mCallback, {})) callback(success, name);
}

void IAPManager::TrackPurchase(Text packageId, Text location) {
    TrackingManager::I().TrackIAPPurchase(packageId, location);
}
