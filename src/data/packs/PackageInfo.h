// A row of the pack table, and the group that a pack forms with its variants.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/draw/Sprite.h"

class FieldList;

enum class eProductType { Consumable, NonConsumable, Subscription };

struct RewardInfo {
    void Fields(FieldList& fields);

    // One of GameIAP's reward names.
    std::string Name;
    // An amount of a currency, or a fighter id.
    int Amount = 0;
};

struct PackageInfo {
    void Fields(FieldList& fields);

    std::string PackageName;
    // Dot-separated.
    std::string PackageIdentifier;
    Sprite Icon;
    std::vector<Sprite> CustomIcon;
    eProductType Type = eProductType::Consumable;
    std::string Title;
    std::string Description;
    double Price = 0;
    std::string Currency;
    std::vector<RewardInfo> Rewards;
    // Filled in by the catalogue.
    std::string DisplayPrice;
};

struct IAPPackages {
    void Fields(FieldList& fields);

    std::vector<PackageInfo> Data;
};

// The packages of one pack, of which one is shown and granted.
class ActivePackageInfo {
public:
    // The default package must be among them, and becomes the current one.
    void SetPackageList(const std::string& defaultIdentifier, const std::vector<PackageInfo>& packages);
    // An identifier that the group lacks changes nothing.
    void SetActivePackage(const std::string& identifier);

    const PackageInfo& CurrentActivePackage() const { return mPackageList.at(mCurrentIdentifier); }
    const std::string& DefaultPackageIdentifier() const { return mDefaultPackageIdentifier; }
    // The name of the default package, which is what the screens call the pack.
    const std::string& Name() const { return mPackageList.at(mDefaultPackageIdentifier).PackageName; }
    // Null when the group lacks it.
    const PackageInfo* Find(const std::string& identifier) const;

private:
    std::string mCurrentIdentifier;
    std::string mDefaultPackageIdentifier;
    std::map<std::string, PackageInfo> mPackageList;
};
