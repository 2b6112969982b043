// The game's ads manager. It adds the interstitial behind a loading popup, and what every watched video earns:
// progress on a daily task and, in time, fighters.
#pragma once

#include "framework/ads/AdsManager.h"

using GameAdsManager = SingletonMono<class GameAds>;

class GameAds : public AdsManager {
public:
    static constexpr const char* INTERSTITIAL_LOCATION_START = "start";
    static constexpr const char* INTERSTITIAL_LOCATION_END = "end";
    static constexpr const char* INTERSTITIAL_LOCATION_EXIT = "exit";

    // The total of watched videos has grown.
    static inline Event<> UpdateProgressADS;
    // That total has unlocked a fighter. An open shop refreshes its fighters on it.
    static inline Event<> EventOnFighterEarned;

    static GameAds& I() { return GameAdsManager::I(); }

    void Start() override;

    // The callback always runs, and at once. The interstitial, if one is ready, follows after a loading popup.
    static void ShowFull(const Action& callBack, Text location);
    // Shows the banner, or hides it under the remove-ads offer.
    void RefreshBanner();

private:
    void OnRewardAdsViewed(bool success) override;
    static void OnFullScreenAdShowSuccess();
    static Routine CRShowBehindLoadingPopup(std::string location);
    static Routine CRAnnounceFighter(int fighterId);
};
