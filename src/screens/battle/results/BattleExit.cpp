/*
 * Takes the battle down and brings up the next screen in one routine, steered by a table row for
 * each way out. GiveUp picks the screen by game mode and hands over to Start, which picks the row
 * and runs the routine on the GameManager. The session's unload flag is raised when the routine
 * begins and lowered after the next screen is pushed; IsRunning reads it, and that is what turns a
 * second exit away.
 */
#include "screens/battle/results/BattleExit.h"

#include "app/GameAds.h"
#include "app/GameManager.h"
#include "app/GameTracking.h"
#include "app/GlobalInfo.h"
#include "battle/BattleManager.h"
#include "data/modes/TournamentManager.h"
#include "data/player/GameData.h"
#include "data/remote/GameRemoteConfig.h"
#include "framework/ui/CanvasManager.h"
#include "screens/battle/PreBattleMenu.h"
#include "screens/battle/hud/BattleMenu.h"
#include "screens/battle/results/FighterOffers.h"

namespace {

constexpr float LoseEffectSeconds = 2.5f;
// Game time, so it also outlasts an interstitial that has stopped the clock.
constexpr float AfterAdSeconds = 0.1f;

void OfferAfterWin(const BaseUIMenu& popup) {
    GlobalInfo::ShowAdsPackEndGame(popup);
    GlobalInfo::ShowAdsPackRemoveAds(popup);
}

void OfferAfterStoryWin(const BaseUIMenu& popup) {
    GlobalInfo::ShowAdsPackEndGame(popup);
    GlobalInfo::ShowUnlockTutorialWhenWinStory();
    GlobalInfo::ShowAdsPackRemoveAds(popup);
}

// The question itself is what analytics counts.
void RequestRewardedAd(const BaseUIMenu& popup) { AdsManager::I().IsRewardAvailable(popup.UIIdentifier); }

void OfferAfterLoss(const BaseUIMenu& popup) {
    FighterOffers::ShowSuggestCharacter();
    RequestRewardedAd(popup);
}

void ReturnFromPause(const BaseUIMenu& popup) {
    CanvasManager::SetRenderCamera(GameManager::I().UICamera);
    RequestRewardedAd(popup);
}

struct Variant {
    void (*track)();
    // Runs over the next screen.
    void (*followUp)(const BaseUIMenu& popup);
    // Used only when ShowInterstitial calls the ads manager itself; GameAds::ShowFull gets the
    // location instead.
    const char* adReason = GameAds::INTERSTITIAL_LOCATION_END;
    // The lose effect plays first, and the interstitial shows over the arena with the clock running.
    bool lingersInArena = false;
    bool startsAdLoading = true;
    bool restoresBanner = true;
};

// In the order of `Way`.
constexpr Variant Variants[] = {
    {.track = GameTracking::TrackWinMode, .followUp = OfferAfterWin, .startsAdLoading = false},
    {.track = GameTracking::TrackWinMode, .followUp = OfferAfterStoryWin, .restoresBanner = false},
    {.track = GameTracking::TrackLoseMode, .followUp = OfferAfterLoss, .lingersInArena = true},
    {.track = GameTracking::TrackExitMode,
     .followUp = ReturnFromPause,
     .adReason = GameAds::INTERSTITIAL_LOCATION_EXIT},
};

// Has two routes. With the remote setting on, GameAds takes over; otherwise the clock is stopped
// here, unless the exit lingers in the arena, and the ad's callback sets it to 1 again whatever
// result it reports.
void ShowInterstitial(const Variant& variant, const std::string& location) {
    if (!GameManager::CanShowInterstitial()) return;
    if (GameRemoteConfig::I().IsShowLoadingPopup) return GameAds::ShowFull({}, location);
    if (!variant.lingersInArena) Time::SetScale(0);
    AdsManager::I().ShowInterstitial([](bool) { Time::SetScale(1); }, variant.adReason);
}

// The row, the popup reference and the menu name come by value because the routine outlives the
// call that started it: references to the caller's own would dangle after the first wait.
Routine CRUnloadBattleScene(Variant variant, Ref<BaseUIMenu> popup, std::string menu, bool allowsInterstitial) {
    Session::I().IsUnloadScene = true;
    Time::SetTargetFrameRate(GlobalInfo::MaxFPS_Menu);
    // A quit from the pause popup arrives with the clock at 0, and the wait in game time further
    // down would then never end.
    Time::SetScale(1);
    if (variant.lingersInArena) {
        CanvasManager::GetMenu(ScreenIds::UIMenuBattle).As<BattleMenu>()->PlayLoseEffect();
        // The battle and its menu have to stay until this wait is over, since the effect plays on
        // that menu.
        co_await Seconds(LoseEffectSeconds);
    }
    variant.track();
    GameData::I().ResetCurrentBooster();
    // A loss shows its ad here, with the battle still loaded; the other ways do so below, after
    // the battle and its menus are gone.
    if (allowsInterstitial && variant.lingersInArena) ShowInterstitial(variant, popup->UIIdentifier);

    BattleManager::I().Unload();
    PreBattleMenu::DeleteCache();
    co_await NextFrame();
    CanvasManager::PopAllLayer(eUILayer::Menu);
    CanvasManager::PopAllLayer(eUILayer::Popup);
    if (variant.startsAdLoading) GameManager::I().UpdateAdThread();
    if (!variant.lingersInArena) {
        co_await NextFrame();
        if (allowsInterstitial) ShowInterstitial(variant, popup->UIIdentifier);
        co_await Seconds(AfterAdSeconds);
    }

    if (variant.restoresBanner) GameAds::I().RefreshBanner();
    CanvasManager::Push(menu);
    Session::I().IsUnloadScene = false;
    variant.followUp(*popup);
}

}  // namespace

void BattleExit::Start(Way way, BaseUIMenu& popup, std::string menu, bool watchedRewardedAd) {
    if (IsRunning()) return;
    // The value of `way` is the index into the table: Lose is 2 and takes the third row, the one
    // that lingers. A new way needs its row at the matching place.
    GameManager::I().StartRoutine(CRUnloadBattleScene(Variants[int(way)], popup, std::move(menu), !watchedRewardedAd));
}

void BattleExit::GiveUp(Way way, BaseUIMenu& popup) {
    if (IsRunning()) return;
    const GameMode mode = GameData::I().CurrentGameMode();
    // Tested ahead of the mode, so the first match leads to the main menu and leaves the player in
    // story mode whatever was being played.
    if (IsFirstMatch()) {
        Start(way, popup, ScreenIds::UIMenuMain);
        GameData::I().SetCurrentGameMode(GameMode::STORY);
    } else if (mode == GameMode::TOURNAMENT) {
        // Start has the same guard as this function, but it would come too late here: without the
        // one at the top, a call during an exit would report another lost match.
        TournamentManager::I().OnMatchResult(false);
        Start(way, popup, ScreenIds::UIMenuTournament);
    } else {
        Start(way, popup, mode == GameMode::STORY ? ScreenIds::UIMenuStoryMode : ScreenIds::UIMenuChooseFighter);
    }
}

bool BattleExit::IsRunning() { return Session::I().IsUnloadScene; }

bool BattleExit::IsFirstMatch() { return GameData::I().GetMatchCount() == 1; }
