/*
 * Names the table's fields for loading and keeps the packages of one pack by identifier.
 * SetPackageList must succeed before a group is used, because its name and current package are
 * looked up with at, which throws for a missing key.
 */
#include "data/packs/PackageInfo.h"

#include "engine/assets/Fields.h"

void RewardInfo::Fields(FieldList& fields) {
    fields.Add("Name", Name);
    fields.Add("Amount", Amount);
}

void PackageInfo::Fields(FieldList& fields) {
    fields.Add("PackageName", PackageName);
    fields.Add("PackageIdentifier", PackageIdentifier);
    fields.Add("Icon", Icon);
    fields.Add("CustomIcon", CustomIcon);
    fields.Add("Type", Type);
    fields.Add("Title", Title);
    fields.Add("Description", Description);
    fields.Add("Price", Price);
    fields.Add("Currency", Currency);
    fields.Add("Rewards", Rewards);
}

void IAPPackages::Fields(FieldList& fields) { fields.Required("Data", Data); }

void ActivePackageInfo::SetPackageList(const std::string& defaultIdentifier, const std::vector<PackageInfo>& packages) {
    mPackageList.clear();
    // If two rows share an identifier, the later one replaces the earlier.
    for (const PackageInfo& package : packages) mPackageList[package.PackageIdentifier] = package;
    // Checked before the identifiers are set, so both name a package that the map holds.
    if (!Find(defaultIdentifier)) throw AssetError("there are variants of " + defaultIdentifier + ", but no such pack");
    mCurrentIdentifier = mDefaultPackageIdentifier = defaultIdentifier;
}

void ActivePackageInfo::SetActivePackage(const std::string& identifier) {
    // Keeps the rule that the current identifier is in the map.
    if (Find(identifier)) mCurrentIdentifier = identifier;
}

const PackageInfo* ActivePackageInfo::Find(const std::string& identifier) const {
    const auto entry = mPackageList.find(identifier);
    return entry == mPackageList.end() ? nullptr : &entry->second;
}
