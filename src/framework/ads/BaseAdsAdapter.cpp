/*
 * Ranks the configured ad units and keeps them loaded, one at a time in each loop. `Init` builds
 * the high and low lists, and the loops of `StartAdsThread` copy them, so `Init` has to come
 * first. A loop picks a unit and passes it to `DownloadAd`, which marks its kind as downloading.
 * It then watches that state each frame until `AdDownloadCallback`, called with an answer or by
 * the loop's own time-out, settles it. Shows go another way: their callbacks wait by kind until
 * `RunPendingCallbacks` takes them.
 */
#include "framework/ads/BaseAdsAdapter.h"

#include "framework/ads/AdsManager.h"
#include "framework/analytics/TrackingManager.h"
#include "framework/core/Utility.h"
#include "framework/remote/FirebaseInstance.h"
#include "services/Services.h"
#include "services/analytics/AnalyticsService.h"

namespace {

using enum AdsType;

// The order in which the kinds' units are ranked, and the order in which their loops start, a second apart.
constexpr AdsType RankOrder[] = {RewardedVideo, OfferWall, Interstitial, Banner, InterstitialRewardedVideo};
constexpr AdsType StartOrder[] = {RewardedVideo, Interstitial, Banner, OfferWall, InterstitialRewardedVideo};
// Seconds added to the wait after an error, by the number of errors just before it.
constexpr std::array<float, 4> AdsErrorDelayTime{0, 2, 4, 6};

// Chooses the unit that a loop loads next: the preferred ones first, the others in rotation.
class UnitPicker {
public:
    using Units = std::vector<AdStatusHandler*>;

    // The lists are copies, so dropping the other kinds here leaves the adapter's own lists whole.
    // `NUM` stands for every kind and drops nothing.
    UnitPicker(Units high, Units low, AdsType type) : mHigh(std::move(high)), mLow(std::move(low)) {
        const auto isOtherKind = [type](const AdStatusHandler* ad) { return type != NUM && ad->_Type != type; };
        std::erase_if(mHigh, isOtherKind);
        std::erase_if(mLow, isOtherKind);
    }

    bool HasPreferredUnit() const { return !mHigh.empty(); }

    // Never the same unit twice running. A pick that finds nothing counts, so a lone unit gets its turn again.
    AdStatusHandler* Pick() {
        // The high list is searched from its top each time, and the rotation moves on only when
        // that finds nothing. With H preferred, A and B low and none ready, the picks run H, A, H,
        // B: after H, `mLast` rules it out and the low list gets a turn.
        AdStatusHandler* picked = FirstWanting(mHigh, 0);
        return mLast = picked ? picked : FirstWanting(mLow, mOffset++);
    }

private:
    AdStatusHandler* FirstWanting(const Units& units, size_t offset) const {
        for (size_t i = 0; i < units.size(); ++i)
            if (AdStatusHandler* ad = units[(i + offset) % units.size()]; !ad->IsAvailable(0) && ad != mLast) return ad;
        return nullptr;
    }

    Units mHigh, mLow;
    size_t mOffset = 0;
    AdStatusHandler* mLast = nullptr;
};

// Calls `visit` with every enabled kind's first item, then with every kind's second, and so on.
template <class ListOf, class Visit>
void VisitInTurns(ListOf listOf, Visit visit) {
    // A round that visits nothing ends the loop. Lists of r1, r2 for one kind and b1 for a later
    // one give r1, b1, r2, and the third round finds nothing.
    bool found = true;
    for (size_t position = 0; std::exchange(found, false); ++position) {
        for (const AdsType type : RankOrder) {
            const auto list = listOf(type);
            if (position >= list.size() || !AdsManager::I().IsAdEnabled(type)) continue;
            visit(type, list[position]);
            found = true;
        }
    }
}

}  // namespace

// The copy comes first because `UpdateDownloadList` reads `mConfig`. Without Android settings
// `value()` throws there, and `mInited` stays false.
void BaseAdsAdapter::Init(const BaseAdapterConfig& config) {
    mConfig = config;
    UpdateDownloadList();
    mInited = true;
}

std::unique_ptr<AdStatusHandler> BaseAdsAdapter::CreateAdHandler(AdsType type, Text id) {
    return std::make_unique<AdStatusHandler>(type, id);
}

// A unit that is named twice keeps its first role.
AdStatusHandler* BaseAdsAdapter::AddUnit(AdsType type, Text id, Units& priorityList) {
    // Null tells the caller that nothing was added, so `addDefault` does not list the unit a
    // second time.
    if (id.empty() || FindUnit(id)) return nullptr;
    mAdDownloadHandler[id] = CreateAdHandler(type, id);
    // The map owns the handler and the lists hold bare pointers, which stay valid as the map grows
    // because each handler has its own allocation.
    return priorityList.emplace_back(FindUnit(id));
}

void BaseAdsAdapter::UpdateDownloadList() {
    const BaseAdapterConfig::PlatformConfig& platform = mConfig.Android.value();
    const auto addDefault = [this](AdsType type, Text id, Units& priorityList) {
        if (AdStatusHandler* ad = AddUnit(type, id, priorityList)) mDefaultAdList[type].push_back(ad);
    };
    // Only the first id of each enabled kind is preferred. The last pass below meets these ids
    // again, and `AddUnit` turns them away.
    for (const AdsType type : RankOrder)
        if (const auto ids = platform.UnitIds(type); !ids.empty() && AdsManager::I().IsAdEnabled(type))
            addDefault(type, ids.front(), mAdHighPriorityList);
    // Placement units join the low list but not `mDefaultAdList`, so a show without an id does not
    // choose them.
    VisitInTurns([&](AdsType type) { return platform.Placements(type); },
                 [&](AdsType type, const auto& placement) { AddUnit(type, placement.adId, mAdLowPriorityList); });
    VisitInTurns([&](AdsType type) { return platform.UnitIds(type); },
                 [&](AdsType type, Text id) { addDefault(type, id, mAdLowPriorityList); });
}

AdStatusHandler* BaseAdsAdapter::FindUnit(Text adId) const {
    const auto unit = mAdDownloadHandler.find(adId);
    return unit != mAdDownloadHandler.end() ? unit->second.get() : nullptr;
}

AdStatusHandler* BaseAdsAdapter::FindAvailable(AdsType type, Text adId) {
    // A given id makes a list of one, which holds null when the unit is unknown; hence the test of
    // `ad`. The kind is not compared in that case.
    for (AdStatusHandler* ad : adId.empty() ? mDefaultAdList[type] : Units{FindUnit(adId)})
        if (ad && ad->IsAvailable(AdsAvailableSafeTime)) return ad;
    return nullptr;
}

bool BaseAdsAdapter::ShowAd(AdsType type, AdCallback callback, Text) {
    // Replaces the whole list, so callbacks that still waited for this kind are dropped without
    // being run.
    mPendingCallbacks[type] = {std::move(callback)};
    return false;
}

// A callback that fails must neither keep the others from running nor leave the adapter busy.
void BaseAdsAdapter::RunPendingCallbacks(AdsType type, bool result) {
    // The list is emptied before the first call, so a callback that registers another one adds to
    // a fresh list, and none runs twice.
    for (const AdCallback& callback : std::exchange(mPendingCallbacks[type], {}))
        if (callback) World::Guard(Obj(), [&] { callback(result); });
}

void BaseAdsAdapter::TrackAdRevenue(AdsType type, double revenue, Text network, Text currency) {
    TrackingManager::I().TrackAdsRevenue(type, revenue, network, currency);
}

void BaseAdsAdapter::StartAdsThread() {
    // Missing settings are tested before the flag is set, so a call made too early does not block
    // a later one.
    if (!mConfig.Android || std::exchange(mAdsThreadStarted, true)) return;
    if (!mConfig.Android->LoadMultipleAds) {
        StartRoutine(CRAutoRequestThread(NUM, 0));
        return;
    }
    for (float delay = 0; const AdsType type : StartOrder) StartRoutine(CRAutoRequestThread(type, delay++));
}

Routine BaseAdsAdapter::CRAutoRequestThread(AdsType adsType, float delayTime) {
    if (delayTime > 0) co_await Seconds(delayTime);
    // Copied once, after the delay: units added later are not seen by this loop.
    UnitPicker picker(mAdHighPriorityList, mAdLowPriorityList, adsType);
    const Until noAdOnScreen([this] { return !FullscreenAdShowing(); });
    size_t errors = 0;
    // The picker's lists do not change, so a kind without a preferred unit ends its loop at once,
    // and any other loop goes on.
    while (picker.HasPreferredUnit()) {
        // Each round gives up a frame first, so the `continue` paths below cannot spin without
        // yielding.
        co_await NextFrame();
        AdStatusHandler* ad = Utility::DelayHasInternet() ? picker.Pick() : nullptr;
        if (!ad) continue;
        co_await noAdOnScreen;
        // The wait for the screen may have been long, so availability is checked anew before a
        // download is spent on the unit.
        ad->ForceCheckAvailable();
        if (ad->_Available) continue;

        DownloadAd(*ad);
        // A reference, so that the change made by `AdDownloadCallback` is seen here. It goes by
        // the unit's kind, since `adsType` may be `NUM`.
        const AdsLoadState& state = mAdsLoadState[ad->_Type];
        float loadTime = 0;
        while (state == AdsLoadState::Downloading) {
            co_await NextFrame();
            loadTime += Time::Delta();
            // The time-out takes the same path as a failed answer, which sets `Error` and so ends
            // this wait.
            if (loadTime >= DownloadTimeout()) AdDownloadCallback(ad->_Type, false, "timeout");
        }
        if (state == AdsLoadState::Loaded) {
            errors = 0;
            TrackingManager::I().TrackEvent(TrackingManager::AdsEventName(ad->_Type, "DOWNLOAD"), "value", loadTime);
        } else if (state == AdsLoadState::Error) {
            // With a retry interval of 3 the waits are 3, 5, 7 and then 9 seconds for every
            // further error, until a load succeeds. A download that was freed leaves the state
            // `Idle` and changes neither the count nor the wait.
            const float extraDelay = AdsErrorDelayTime[std::min(errors++, AdsErrorDelayTime.size() - 1)];
            co_await Seconds(mConfig.AdsErrorRetryInterval + extraDelay);
        }
    }
}

float BaseAdsAdapter::DownloadTimeout() const {
    const int remote = AdsManager::I().GetAdsDownloadTimeout();
    // A remote value outside the range gives way to the configured one. The loop asks every frame,
    // so a change also reaches a download under way.
    return AdsManager::RemoteDownloadTimeoutRange.Holds(remote) ? float(remote) : mConfig.AdsDownloadTimeout;
}

void BaseAdsAdapter::DownloadAd(AdStatusHandler& ad) {
    // Only the bookkeeping that the loop and `AdDownloadCallback` rely on; without it the loop
    // would see no download to wait for.
    mAdsLoadState[ad._Type] = AdsLoadState::Downloading;
    mCurrentDownload[ad._Type] = &ad;
}

void BaseAdsAdapter::AdDownloadCallback(AdsType type, bool result, Text message) {
    // Taking the unit out first means that an answer with no current download, such as one after
    // `ForceFreeCurrentDownload`, is ignored.
    AdStatusHandler* ad = std::exchange(mCurrentDownload[type], nullptr);
    if (!ad) return;
    mAdsLoadState[type] = result ? AdsLoadState::Loaded : AdsLoadState::Error;
    if (!result) TrackingManager::I().TrackAdsDownloadFail(type, message);
    ad->OnAdAvailabilityUpdate(result);
}

// Unlike a failure, this is not tracked, does not notify the unit and brings no retry wait.
void BaseAdsAdapter::ForceFreeCurrentDownload(AdsType type) {
    mCurrentDownload[type] = nullptr;
    mAdsLoadState[type] = AdsLoadState::Idle;
}

bool BaseAdsAdapter::IsAnyAdsDownload() const { return std::ranges::any_of(mCurrentDownload.items, std::identity()); }

// Lets the ad service know the player by the analytics service's installation id.
Routine BaseAdsAdapter::CRWaitForTrackingId() {
    const Until ready([] { return TrackingManager::I().IsInited && FirebaseInstance::HasInstance(); });
    co_await ready;
    Services::Get().analytics->RequestInstallationId([self = Ref(this)](Text id) {
        if (!id.empty()) self->SetCustomUserId(id);
    });
}
