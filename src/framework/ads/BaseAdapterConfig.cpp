/*
 * Registers the ad settings under fixed names, and unpacks the strings that hold several unit ids
 * or placements for one kind. Both formats use semicolons: UnitIds returns the pieces as they are,
 * while Placements joins neighbouring pieces into pairs.
 */
#include "framework/ads/BaseAdapterConfig.h"

#include "engine/assets/Fields.h"
#include "framework/core/Utility.h"

void BaseAdapterConfig::Fields(FieldList& fields) {
    fields.Add("AdsErrorRetryInterval", AdsErrorRetryInterval);
    fields.Add("AdsDownloadTimeout", AdsDownloadTimeout);
    fields.Add("Android", Android);
}

void BaseAdapterConfig::PlatformConfig::Fields(FieldList& fields) {
    fields.Add("LoadMultipleAds", LoadMultipleAds);
    fields.Add("ApplovingSDKKey", ApplovingSDKKey);
    fields.Add("BannerlId", ids[AdsType::Banner]);
    fields.Add("InterstitialId", ids[AdsType::Interstitial]);
    fields.Add("RewardedVideoId", ids[AdsType::RewardedVideo]);
    fields.Add("InterstitialRewardedId", ids[AdsType::InterstitialRewardedVideo]);
    fields.Add("OfferWallId", ids[AdsType::OfferWall]);
    fields.Add("BannerAdPlacementConfig", placements[AdsType::Banner]);
    fields.Add("InterstitialAdPlacementConfig", placements[AdsType::Interstitial]);
    fields.Add("RewardAdPlacementConfig", placements[AdsType::RewardedVideo]);
    fields.Add("InterstitialRewardedPlacementConfig", placements[AdsType::InterstitialRewardedVideo]);
    fields.Add("OfferWallPlacementConfig", placements[AdsType::OfferWall]);
}

std::vector<std::string> BaseAdapterConfig::PlatformConfig::UnitIds(AdsType type) const {
    return Utility::Split(ids[type], ';');
}

std::vector<BaseAdapterConfig::Placement> BaseAdapterConfig::PlatformConfig::Placements(AdsType type) const {
    const std::vector<std::string> items = Utility::Split(placements[type], ';');
    std::vector<Placement> pairs;
    // The index points at the second half of each pair: "home;a1;shop;b2" gives {home, a1} and
    // {shop, b2}. A last name without an id is dropped, and starting at 1 means that an empty list
    // needs no special case.
    for (size_t i = 1; i < items.size(); i += 2) pairs.push_back({items[i - 1], items[i]});
    return pairs;
}
