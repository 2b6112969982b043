// The service that loads and shows advertisements, each for an ad unit's id.
#pragma once

#include <string>

#include "engine/base/Ref.h"

enum class AdFormat { Banner, Interstitial, Rewarded };

enum class BannerPlace { TopCenter, BottomCenter, TopLeft, TopRight, BottomLeft, BottomRight };

class AdListener {
public:
    virtual ~AdListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnLoaded(AdFormat format, const std::string& id) = 0;
    virtual void OnLoadFailed(AdFormat format, const std::string& id, const std::string& errorCode) = 0;
    virtual void OnDisplayed(AdFormat format) = 0;
    virtual void OnDisplayFailed(AdFormat format) = 0;
    virtual void OnHidden(AdFormat format) = 0;
    virtual void OnClicked(AdFormat format) = 0;
    virtual void OnRevenuePaid(AdFormat format, double dollars, const std::string& network) = 0;
    // Before the rewarded ad is hidden, or shortly after.
    virtual void OnRewardReceived() = 0;
};

class AdService {
public:
    virtual ~AdService() = default;

    virtual void Initialize(const std::string& key, Ref<AdListener> listener) = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual void SetUserId(const std::string& id) = 0;

    // Also loads it.
    virtual void CreateBanner(const std::string& id, BannerPlace place) = 0;
    virtual void ShowBanner(const std::string& id) = 0;
    virtual void HideBanner(const std::string& id) = 0;

    // For the two full-screen formats. Showing an ad uses it up.
    virtual void Load(AdFormat format, const std::string& id) = 0;
    virtual bool IsReady(AdFormat format, const std::string& id) const = 0;
    virtual void Show(AdFormat format, const std::string& id) = 0;
};
