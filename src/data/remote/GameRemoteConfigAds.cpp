// GameRemoteConfig: the timed rules. The interstitials for an idle player and before a battle, the two-hour offer,
// and the notice of a new version.
#include "app/GameAds.h"
#include "app/GameTracking.h"
#include "app/RewardedAds.h"
#include "app/ScreenIds.h"
#include "app/Session.h"
#include "data/SavedTime.h"
#include "data/modes/DailyTaskManager.h"
#include "data/packs/GameIAP.h"
#include "data/remote/GameRemoteConfig.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "framework/core/TimeServer.h"
#include "framework/ui/CanvasManager.h"

namespace {

// Both the length granted and the upper limit for a saved length, so raising it also widens what
// EndTime2HrsAdsOffer accepts.
constexpr int OfferHours = 2;
constexpr float NewVersionDelay = 1;

bool IsAdOrLoadingOnScreen() {
    return GameAds::I().IsFullscreenAdShowing() || CanvasManager::IsSystemLoadingScreenShowing();
}

// A battle with a popup over it does not count as fighting, so the idle count goes on there.
bool IsFighting() { return Session::I().Battle && !CanvasManager::IsPopupShown(); }

}  // namespace

// Safe to call at each update: a running loop is kept rather than doubled, and it takes up the new
// length when the count is next reset. With 40 seconds left, a change from 60 to 30 does not
// shorten the current wait.
void GameRemoteConfig::SetInactiveAdsTime(int seconds) {
    InactiveAdsTime = seconds;
    if (seconds <= 0)
        mInactiveAdsThread.Stop();
    else if (!mInactiveAdsThread)
        mInactiveAdsThread = StartRoutine(CRInactiveAdsThread());
}

// Input sets the count back to full here, every frame, because the routine wakes only once a
// second and would miss a short tap.
void GameRemoteConfig::Update() {
    if (InactiveAdsTime <= 0) return;
    const bool isPlaying = !Input::Fingers().empty() || !Input::Touches().empty() || Input::AnyKeyWentDown();
    if (isPlaying || IsAdOrLoadingOnScreen()) mInactiveTimeCount = InactiveAdsTime;
}

void GameRemoteConfig::OnApplicationPause(bool isPaused) {
    FirebaseRemoteConfig::OnApplicationPause(isPaused);
    // Returning to the game counts as time run out, so the routine may show an ad at its next
    // check unless input, a battle, an ad or a loading screen refills the count first. The ad test
    // keeps a resume under a fullscreen ad from setting off another.
    if (!isPaused && InactiveAdsTime > 0 && !GameAds::I().IsFullscreenAdShowing()) mInactiveTimeCount = -1;
}

// Ticks in unscaled seconds, so a paused game still counts as idle. The ad comes when the count
// falls below 0: from 3 it goes 2, 1, 0, -1, which takes four ticks. If no interstitial is
// available, the count stays at -1 and each later tick tries again.
Routine GameRemoteConfig::CRInactiveAdsThread() {
    const Until adIsOver([this] { return !GameAds::I().IsFullscreenAdShowing() && mAutoAdsCallback; });
    mInactiveTimeCount = InactiveAdsTime;
    while (true) {
        mInactiveTimeCount = std::max(mInactiveTimeCount - 1, -1);
        co_await UnscaledSeconds(1);
        if (IsAdOrLoadingOnScreen() || IsFighting()) mInactiveTimeCount = InactiveAdsTime;
        if (mInactiveTimeCount >= 0 || !GameAds::I().IsInterstitialAvailabie()) continue;
        ShowInactivityAd();
        co_await UnscaledSeconds(1);
        // Needs both the callback and an empty screen, whichever comes last. There is no time
        // limit, so each way of showing the ad must report its end, failure included.
        co_await adIsOver;
        mInactiveTimeCount = InactiveAdsTime;
    }
}

void GameRemoteConfig::ShowInactivityAd() {
    constexpr const char* Location = "background";
    // Cleared before the ad is requested, so that a report from the previous ad, or one arriving
    // during the call, is not mistaken or lost.
    mAutoAdsCallback = false;
    if (IsShowLoadingPopup)
        GameAds::ShowFull([this] { ShowFullCallBack(); }, Location);
    else
        GameAds::I().ShowInterstitial([this](bool result) { OnAdCallback(result); }, Location);
}

// The index is the number of claims less one, and less one more when HasDailyReward is false.
// After 3 claims that gives entry 2 with a reward waiting and entry 1 without; clamping covers new
// players and short lists. The percentage is then scaled, 50 becoming 50000 of 100000, and
// saturates instead of overflowing.
int GameRemoteConfig::GetPrebattleAdsRate() const {
    const DailyTaskManager& daily = DailyTaskManager::I();
    const int giftsBeforeToday = daily.GetDailyRewardClaimedTime() - (daily.HasDailyReward() ? 0 : 1);
    const int index = std::clamp(giftsBeforeToday - 1, 0, int(PrebattleAdsRate.size()) - 1);
    return SaturatedProduct(PrebattleAdsRate[index], ChanceScale / 100);
}

DateTime GameRemoteConfig::StartTime2HrsAdsOffer() const { return FromFileTime(mSaveData.Active2HrsAdsOffer); }

DateTime GameRemoteConfig::EndTime2HrsAdsOffer() const {
    // The game writes no other length, so another is damage, and the offer keeps its own.
    constexpr RemoteRange<int64_t> SavedHours{0, OfferHours};
    // A saved 5 or a negative number counts as 2 hours.
    const int64_t hours =
        SavedHours.Holds(mSaveData.Duration2HrsAdsOffer) ? mSaveData.Duration2HrsAdsOffer : OfferHours;
    return StartTime2HrsAdsOffer() + std::chrono::hours(hours);
}

void GameRemoteConfig::KeepOfferStartPast() {
    const int64_t now = ToFileTime(TimeServer::CurrentDateTime());
    // Stored, so the correction lasts. If the start says 15:00 and the clock now 14:00, the offer
    // ends at 16:00, not 17:00.
    if (mSaveData.Active2HrsAdsOffer > now) Store(mSaveData.Active2HrsAdsOffer, now);
}

Routine GameRemoteConfig::ShowAds2Hrs(Ref<AdCountdown> loadingIconAds, Ref<BaseUIMenu> parentMenu, std::string packName,
                                      Action action) {
    // Built before the countdown, so the menu is not needed once the wait begins.
    const std::string location = "adspack_" + parentMenu->UIIdentifier;
    const std::vector<Ref<AdCountdown>> countdowns{loadingIconAds};
    co_await RewardedAds::CRCountdown(countdowns);
    const AdCallback onEnd = [this, action](bool watched) {
        if (!watched) return;
        OnOfferAdWatched();
        if (action) action();
    };
    GameTracking::TrackAdsPackRequest(packName, location);
    // A request is tracked for each attempt, an impression only when Show accepts it.
    if (RewardedAds::Show(onEnd, location, GameTracking::ADS_2HRS_ADS_OFFER))
        GameTracking::TrackAdsPackImpression(packName, location);
}

// The third video starts the offer and sets the counter back to 0, so the next offer again takes
// three.
void GameRemoteConfig::OnOfferAdWatched() {
    Count(mSaveData.CounterAdsBuyAdsOffser);
    if (CounterAdsBuyAdsOffser() < MaxCounterAdsBuyAdsOffer) return;
    *BreakCheckTime = true;
    AddTime2HrsAdsOffer(OfferHours);
    SetCounterAdsBuyAdsOffser(0);
}

// Starts the time afresh instead of adding to it: a call with an hour left gives two hours, not
// three. The perks are switched on before the banner is refreshed, so the refresh finds the new
// state.
void GameRemoteConfig::AddTime2HrsAdsOffer(int hours) {
    mSaveData.Duration2HrsAdsOffer = hours;
    mSaveData.Active2HrsAdsOffer = ToFileTime(TimeServer::CurrentDateTime());
    SetOfferPerks(true);
    GameAds::I().RefreshBanner();
}

void GameRemoteConfig::Disable2HrsAdsOffer() {
    SetOfferPerks(false);
    GameIAP::I().UpdateOwnedPack();
    // The time may run out on a screen that has no room for the banner.
    if (!Session::I().Battle && !CanvasManager::IsSpecificUIShown(ScreenIds::UIMenuMain)) GameAds::I().RefreshBanner();
}

// The three perks change together. The last is also the mark that an offer is running, by which
// OnAllDataLoaded resumes the countdown.
void GameRemoteConfig::SetOfferPerks(bool on) {
    GameIAP::I().ExternalPurchaseDoubleGold2Hrs(on);
    GameIAP::I().ExternalPurchaseDoubleDiamond2Hrs(on);
    SetIsAdsRemovedAdsOffer(on);
}

// Either text may be empty; the countdown then runs only to end the offer. With no offer in the
// record the start lies far in the past, so the first pass leaves the loop and shows the
// invitation at once.
Routine GameRemoteConfig::CheckDuration2HrsAdsOffer(Ref<Text> countdownText, Ref<Text> refillText) {
    if (refillText) refillText->SetActive(true);
    while (true) {
        if (*BreakCheckTime) {
            co_await Seconds(1);
            *BreakCheckTime = false;
        }
        KeepOfferStartPast();
        const auto left = EndTime2HrsAdsOffer() - TimeServer::CurrentDateTime();
        // Not `IsOwned`: the running offer can itself make the pack count as owned.
        if (left.count() < 0 || GameIAP::I().HasTakenRemoveAdsOffer()) break;
        const auto wholeSeconds = std::chrono::floor<std::chrono::seconds>(left).count();
        if (countdownText) countdownText->SetText("End experience in\n" + Utility::TimeFormat(float(wholeSeconds)));
        // The time left is worked out anew from the clock on each pass, so a late or long wait
        // does not stretch the offer.
        co_await Seconds(1);
    }
    if (countdownText) countdownText->SetText("Get all booster for Free\nin 2 Hours");
    if (refillText) refillText->SetActive(false);
    // The test keeps a countdown that finds no running offer, or one already ended by another
    // countdown, from disabling it again.
    if (IsAdsRemovedAdsOffer()) Disable2HrsAdsOffer();
}

Routine GameRemoteConfig::CRNewVersionPopup() {
    const Until menuShown([] { return Session::I().HasVisitMainMenu; });
    co_await menuShown;
    co_await Seconds(NewVersionDelay);
    CanvasManager::Push(
        ScreenIds::UIPopupMessage,
        {"New Version", "There is newer version on the app store. You should update to get the newest features!",
         Action()});
}
