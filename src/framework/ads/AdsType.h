// The kinds of ad, and a value kept for each.
#pragma once

#include <array>
#include <functional>

inline namespace Corvane {

enum class AdsType { Banner, Interstitial, RewardedVideo, InterstitialRewardedVideo, OfferWall, NUM };

enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// Told whether a full-screen ad ran its course.
using AdCallback = std::function<void(bool)>;

template <class T>
struct PerAdsType {
    T& operator[](AdsType type) { return items.at(size_t(type)); }
    const T& operator[](AdsType type) const { return items.at(size_t(type)); }

    std::array<T, size_t(AdsType::NUM)> items{};
};

}  // namespace Corvane
