/*
 * Runs a full-screen ad behind a loading popup and turns watched videos into progress and
 * fighters. ShowFull only starts the popup routine, so its caller goes on before the ad appears. A
 * watched video goes through OnRewardAdsViewed, which unlocks and raises the events, and leaves
 * the announcement to a routine that waits for a quiet moment.
 */
#include "app/GameAds.h"

#include "app/ScreenIds.h"
#include "app/Session.h"
#include "data/modes/DailyTaskManager.h"
#include "data/packs/GameIAP.h"
#include "data/player/GameData.h"
#include "data/tables/ConfigDataManager.h"
#include "framework/analytics/TrackingManager.h"
#include "framework/ui/CanvasManager.h"

REGISTER_COMPONENT(GameAds);

namespace {

constexpr float LoadingPopupSeconds = 1.5f;

}  // namespace

void GameAds::Start() { EventOnFullScreenAdsShown.Subscribe(this, OnFullScreenAdShowSuccess); }

void GameAds::ShowFull(const Action& callBack, Text location) {
    GameAds& ads = I();
    if (!ads.IsAdsRemoved()) {
        if (ads.IsInterstitialAvailabie())
            ads.StartRoutine(CRShowBehindLoadingPopup(location));
        else
            TrackingManager::I().TrackAdsReady(AdsType::Interstitial, {{"location", location}});
    }
    if (callBack) callBack();
}

// The location is taken as a string of its own, since the routine resumes after ShowFull has
// returned.
Routine GameAds::CRShowBehindLoadingPopup(std::string location) {
    CanvasManager::Push(ScreenIds::UIPopupLoading);
    co_await UnscaledSeconds(LoadingPopupSeconds);
    // The result is ignored: the popup has to go whether or not the ad was shown.
    I().ShowInterstitial([](bool) { OnFullScreenAdShowSuccess(); }, location);
}

void GameAds::OnFullScreenAdShowSuccess() { CanvasManager::Pop(ScreenIds::UIPopupLoading); }

void GameAds::RefreshBanner() {
    if (GameIAP::I().IsRemoveAdsOffer())
        HideBanner();
    else
        ShowBanner();
}

void GameAds::OnRewardAdsViewed(bool success) {
    AdsManager::OnRewardAdsViewed(success);
    if (!success) return;
    DailyTaskManager::I().UpdateMissionProgress(DailyMission::RewardedAd, 1);
    // One video can unlock several fighters, but `earned` keeps the last id, so a single popup
    // announces that one.
    int earned = NoFighter;
    for (const ConfigFighterRecord* fighter : (*ConfigDataManager::fightertypeList)[CurrencyType::ADS_02])
        if (GetRewardAdsViewNumber() >= fighter->unlock_price &&
            GameData::I().UnlockFighter(fighter->id, FighterUnlockReason::REWARD, "totalads"))
            earned = fighter->id;
    UpdateProgressADS.Raise();
    if (earned == NoFighter) return;
    StartRoutine(CRAnnounceFighter(earned));
    EventOnFighterEarned.Raise();
}

Routine GameAds::CRAnnounceFighter(int fighterId) {
    // The reward popup must not cover a battle, a scene change or another popup, so all three have
    // to be over at the same moment.
    const Until playerIsFree(
        [] { return !Session::I().Battle && !Session::I().IsUnloadScene && !CanvasManager::IsPopupShown(); });
    co_await playerIsFree;
    CanvasManager::Push(ScreenIds::UIPopupReward, {RewardType::CHARACTER, fighterId, Action()});
    co_await EndOfFrame();
    UpdateProgressADS.Raise();
}
