// The embedded ad service: the game's own ads, as a banner strip and a full-screen card. While a card is up the
// game is suspended, as under a phone's ad, and only the card runs.
#pragma once

#include <set>

#include "engine/assets/Template.h"
#include "engine/scene/World.h"
#include "services/ads/AdService.h"

class AdCard;

class HouseAds final : public AdService, public System {
public:
    // Without fill, what is loaded expires and every load fails.
    void SetFilling(bool filling);

    void Initialize(const std::string& key, Ref<AdListener> listener) override;
    // House ads are silent, and the same for everyone.
    void SetMuted(bool) override {}
    void SetUserId(const std::string&) override {}

    void CreateBanner(const std::string& id, BannerPlace place) override;
    void ShowBanner(const std::string& id) override;
    void HideBanner(const std::string& id) override;
    void Load(AdFormat format, const std::string& id) override;
    bool IsReady(AdFormat, const std::string& id) const override { return mLoaded.contains(id); }
    void Show(AdFormat format, const std::string& id) override;

    void StepSuspended(float realSeconds) override;

private:
    void Tell(std::function<void(AdListener&)> notice) const;
    Template NextAd(std::string_view layout);
    // Made ahead, so that its pictures are read, and kept at hand, before it shows.
    void PrepareCard();
    void OpenCard(AdFormat format, const std::string& id);
    void CloseCard();

    Ref<AdListener> mListener;
    bool mFilling = true;
    std::set<std::string> mLoaded;
    size_t mAdsShown = 0;
    BannerPlace mBannerPlace = BannerPlace::BottomCenter;
    Ref<Object> mBanner;
    Ref<AdCard> mCard;
    Template mNextCard;
    AdFormat mCardFormat = AdFormat::Interstitial;
};
