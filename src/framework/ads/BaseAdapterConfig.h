// Which ad units the game has, and how patiently they are loaded.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ads/AdsType.h"

class FieldList;

inline namespace Corvane {

struct BaseAdapterConfig {
    struct Placement {
        std::string name;
        std::string adId;
    };

    struct PlatformConfig {
        void Fields(FieldList& fields);
        // The preferred unit comes first.
        std::vector<std::string> UnitIds(AdsType type) const;
        std::vector<Placement> Placements(AdsType type) const;

        // One loading loop for each kind, rather than one for all.
        bool LoadMultipleAds = true;
        // When empty, the setting of the ad service's key serves.
        std::string ApplovingSDKKey;
        // Ids separated by ";".
        PerAdsType<std::string> ids;
        // Placement names and ids in turn, separated by ";".
        PerAdsType<std::string> placements;
    };

    void Fields(FieldList& fields);

    // In seconds.
    float AdsErrorRetryInterval = 3;
    float AdsDownloadTimeout = 30;
    std::optional<PlatformConfig> Android;
};

}  // namespace Corvane
