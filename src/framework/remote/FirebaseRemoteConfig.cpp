/*
 * Takes remote values to the ads, tracking and promotion managers through a chain of callbacks.
 * Start waits for the cloud services, then the defaults are set, and only then may a fetch begin.
 * A successful fetch is activated, and a routine handed to MainThreadDispatcher applies the
 * values. The flags mInited and mIsLoading and the time mLastLoadTime decide together whether a
 * fetch may start, so each outcome has to leave them right for the next one.
 */
#include "framework/remote/FirebaseRemoteConfig.h"

#include "engine/base/Log.h"
#include "framework/ads/AdsManager.h"
#include "framework/analytics/TrackingManager.h"
#include "framework/core/MainThreadDispatcher.h"
#include "framework/core/Utility.h"
#include "framework/promo/CPromoManager.h"
#include "framework/remote/FirebaseInstance.h"
#include "services/Services.h"
#include "services/remote/RemoteConfigService.h"

namespace {

constexpr double RetrySeconds = 300;

using Value = const RemoteConfigDataHelper&;

RemoteConfigService& Service() { return *Services::Get().remoteConfig; }

}  // namespace

void FirebaseRemoteConfig::Start() {
    FirebaseInstance::ChecAndTryInit(this, [this] { Init(); });
}

void FirebaseRemoteConfig::OnApplicationPause(bool isPaused) {
    if (!isPaused) FetchDataAsync();
}

void FirebaseRemoteConfig::Init() {
    Json defaults = Json::Object();
    SetupDefaultConfig(defaults);
}

void FirebaseRemoteConfig::SetupDefaultConfig(Json& defaults) {
    Service().SetDefaults(defaults, [self = Ref(this)] {
        // Set only here, so a resume that comes before the defaults are in place fetches nothing.
        self->mInited = true;
        self->FetchDataAsync();
    });
}

bool FirebaseRemoteConfig::FetchDataAsync() {
    const double now = Utility::GetCurrentTimeSecond();
    BoundNextFetch(now);
    // After an activation at 100000 the next fetch may start at 143200. The far negative initial
    // time lets the first one through.
    if (!mInited || mIsLoading || mLastLoadTime + LoadSuccessCooldownTime > now) return false;
    mIsLoading = true;
    Service().Fetch([self = Ref(this)](const FetchResult& result) { self->FetchComplete(result); });
    return true;
}

void FirebaseRemoteConfig::FetchComplete(const FetchResult& result) {
    const double now = Utility::GetCurrentTimeSecond();
    const double retryTime = now + RetrySeconds;
    switch (result.status) {
        // Loading stays marked until OnActivated, so no second fetch starts during the activation.
        case FetchResult::Status::Success: return Service().Activate([self = Ref(this)] { self->OnActivated(); });
        case FetchResult::Status::Pending: mLastLoadTime = retryTime; break;
        case FetchResult::Status::Failure:
            TrackingManager::I().TrackEvent("REMOTE_CONFIG_FAIL", "reason", result.reason);
            // The cooldown is taken off because FetchDataAsync adds it again: a throttle until
            // 50000 stores 6800, and 6800 + 43200 gives 50000.
            if (result.reason == FetchResult::Reason::Throttled)
                mLastLoadTime = Utility::ToSeconds(result.throttledUntil) - LoadSuccessCooldownTime;
            // By the same sum an error allows the next fetch 300 seconds from now. A reason other
            // than these two leaves the time as it was.
            if (result.reason == FetchResult::Reason::Error) mLastLoadTime = retryTime - LoadSuccessCooldownTime;
            break;
    }
    BoundNextFetch(now);
    mIsLoading = false;
}

void FirebaseRemoteConfig::BoundNextFetch(double now) {
    // No outcome puts the next fetch further off than a pending one does, however long a throttle the service
    // names; a later time means that the clock was set back.
    mLastLoadTime = std::min(mLastLoadTime, now + RetrySeconds);
}

void FirebaseRemoteConfig::OnActivated() {
    mIsLoading = false;
    mLoadSuccess = true;
    mLastLoadTime = Utility::GetCurrentTimeSecond();
    MainThreadDispatcher::I().Enqueue(CRUpdateOnceSaveIsLoaded());
}

Routine FirebaseRemoteConfig::CRUpdateOnceSaveIsLoaded() {
    if (!SaveGameManager::I().IsLoaded()) {
        const Until loaded([] { return SaveGameManager::I().IsLoaded(); });
        co_await loaded;
        // Never in the frame of the load, whichever routine runs first.
        co_await NextFrame();
    }
    UpdateGameParams();
}

std::optional<RemoteConfigDataHelper> FirebaseRemoteConfig::GetValue(std::string_view key) {
    ConfigValue value = Service().GetValue(key);
    // Values from the defaults are passed over, so what is in force stays until the server sends
    // the key.
    if (value.source != ConfigValue::Source::Remote) return {};
    return RemoteConfigDataHelper(std::move(value.text));
}

void FirebaseRemoteConfig::Apply(std::string_view key, const std::function<void(Value)>& use) {
    // RemoteValueError is a runtime_error, so one unreadable value is logged and the keys after it
    // are still applied.
    try {
        if (const std::optional<RemoteConfigDataHelper> value = GetValue(key)) use(*value);
    } catch (const std::runtime_error& error) {
        Log::Warning("Skipped the remote value {}: {}", key, error.what());
    }
}

// Looks each manager up anew on every update, and skips the keys of one that is not found.
void FirebaseRemoteConfig::UpdateGameParams() {
    if (const Ref<AdsManager> ads = World::Find<AdsManager>()) {
        Apply("ads_interstitial_for_reward",
              [ads](Value value) { ads->SetUseInterstitialForReward(value.GetBooleanValue()); });
        Apply("ads_download_timeout", [ads](Value value) { ads->SetAdsDownloadTimeout(value.GetIntValue()); });
    }
    if (const Ref<TrackingManager> hub = World::Find<TrackingManager>())
        Apply("af_custom_event_v2", [hub](Value value) { hub->UpdateCustomRuleData(value.GetStringValue()); });
    if (const Ref<CPromoManager> promo = World::Find<CPromoManager>())
        Apply("across_promo", [promo](Value value) { promo->OnReceivePromoData(value.GetStringValue()); });
}
