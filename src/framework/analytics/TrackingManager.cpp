/*
 * Sends each event straight to the backends once IsTrackingReady is set, and queues it before
 * that. Start creates the backends, reads the stored queue and starts a routine that asks for the
 * installation id; the answer raises the flag and replays the queue in order. A normal event also
 * passes through the custom rules, which may derive limited events from it. Pausing and quitting
 * write the queue as JSON to the preferences, provided it has changed since the last write.
 */
#include "framework/analytics/TrackingManager.h"

#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "framework/analytics/Backends.h"
#include "framework/core/JsonHelper.h"
#include "framework/remote/FirebaseInstance.h"
#include "services/Services.h"
#include "services/Settings.h"
#include "services/analytics/AnalyticsService.h"

REGISTER_COMPONENT(TrackingManager);

namespace {
constexpr const char* OFFLINE_EVENT_SAVE = "afofflineevent";
constexpr const char* FirstLaunch = "FIRST_LAUNCH";
}  // namespace

void TrackingManager::Fields(FieldList& fields) { fields.Add("_Config", _Config); }

void TrackingManager::Start() {
    if (const auto config = FrameworkGlobalConfig::Load(_Config)) config->CheckTester();
    InitTracking();
}

void TrackingManager::OnApplicationPause(bool paused) {
    for (const auto& backend : mAnalytics) backend->ApplicationOnPause(paused);
    SaveOfflineEvent();
}

std::string TrackingManager::AppflyerKey() const { return Settings::Get().attributionKey; }

std::string TrackingManager::AppflyerAppId() const { return Settings::Get().applicationId; }

void TrackingManager::InitTracking() {
    auto attribution = std::make_unique<AppsFlyerAnalytics>();
    attribution->Init({AppflyerKey(), AppflyerAppId()});
    AppsflyerID = attribution->UDID();
    mLimitedAnalytics.push_back(std::move(attribution));
    mAnalytics.emplace_back(std::make_unique<FirebaseAnalytics>())->Init({});

    // The stored queue is read before IsInited lets SaveOfflineEvent write, and before the routine
    // below can bring the id that replays it.
    LoadOfflineEvent();
    IsInited = true;
    StartRoutine(CRWaitForFirebaseId());
    if (Preferences::GetInt(FirstLaunch) == 0) {
        // One constant serves as event name and as preference key. If the id is still awaited,
        // TrackEvent queues the event, so it can be raised this early.
        TrackEvent(FirstLaunch);
        Preferences::SetInt(FirstLaunch, 1);
    }
}

Routine TrackingManager::CRWaitForFirebaseId() {
    const Until ready(FirebaseInstance::HasInstance);
    co_await ready;
    Services::Get().analytics->RequestInstallationId([self = Ref(this)](Text id) { self->OnInstallationId(id); });
}

void TrackingManager::OnInstallationId(Text id) {
    FirebaseID = id;
    // A repeated answer refreshes FirebaseID but replays nothing. The flag must go up before the
    // loop, or the calls below would put every event back in the queue.
    if (std::exchange(IsTrackingReady, true)) return;
    // The exchange empties the member first, and the loop runs over the list that was taken out.
    for (const OfflineEvent& event : std::exchange(mOfflineEventData.events, {})) {
        if (event.normal)
            TrackEvent(event.eName, event.GetParams());
        else
            TrackLimitedEvent(event.eName, event.GetParams());
    }
    // Marks the emptied queue as changed, so that the next save overwrites the stored copy.
    // Without it the events just replayed would be loaded and sent again in the next run.
    mHasNewOfflineEvent = true;
}

Routine TrackingManager::CRRequestATTracking() { co_await NextFrame(); }

void TrackingManager::TrackEvent(Text name, TrackingParams parameters) {
    // Queued before the ids are added and the rules are run. The replay comes through here again
    // and does both then, so each happens once per event.
    if (!IsTrackingReady) return Enqueue(true, name, parameters);
    TrackCustomRuleLimitedEvent(name, parameters);
    parameters.SetUnlessEmpty("appsflyer_id", AppsflyerID);
    parameters.SetUnlessEmpty("af_firebase_id", FirebaseID);
    for (const auto& backend : mAnalytics) backend->TrackEvent(name, parameters);
}

void TrackingManager::TrackEvent(Text name, std::span<const std::string> namesAndValues) {
    TrackingParams parameters;
    // A last name without a value is dropped: of five strings, i takes 1 and 3 and the fifth is
    // not read.
    for (size_t i = 1; i < namesAndValues.size(); i += 2) parameters.Set(namesAndValues[i - 1], namesAndValues[i]);
    TrackEvent(name, parameters);
}

void TrackingManager::TrackLimitedEvent(Text name, Params parameters) {
    if (!IsTrackingReady) return Enqueue(false, name, parameters);
    for (const auto& backend : mLimitedAnalytics) backend->TrackEvent(name, parameters);
}

void TrackingManager::TrackCustomRuleLimitedEvent(Text name, Params parameters) {
    for (const CustomRuleEvent& rule : mCustomRules) {
        if (rule.eventName != name) continue;
        // The derived event carries no parameters. It goes out as a limited event, which does not
        // pass through the rules, so one rule cannot set off another.
        if (const std::optional<std::string> derived = rule.ProcessEvent(parameters)) TrackLimitedEvent(*derived);
    }
}

void TrackingManager::UpdateCustomRuleData(Text ruleText) {
    // Cleared before parsing, so a text that yields no array leaves no rules at all.
    mCustomRules.clear();
    auto rules = JsonHelper::getJsonArray<CustomRuleEvent>(ruleText);
    if (!rules) return;
    for (CustomRuleEvent& rule : *rules)
        if (rule.Build()) mCustomRules.push_back(std::move(rule));
}

void TrackingManager::Enqueue(bool normal, Text name, Params parameters) {
    mOfflineEventData.AddEvent(OfflineEvent::CreateEvent(normal, name, parameters));
    mHasNewOfflineEvent = true;
}

// IsInited is tested first, so a call that comes too early leaves the change flag up for a later
// save.
void TrackingManager::SaveOfflineEvent() {
    // Before the stored queue has been read, writing would lose it.
    if (!IsInited || !std::exchange(mHasNewOfflineEvent, false)) return;
    const bool isEmpty = mOfflineEventData.events.empty();
    Preferences::SetString(OFFLINE_EVENT_SAVE, isEmpty ? "" : ToJson(mOfflineEventData).Dump());
    Preferences::Save();
}

void TrackingManager::LoadOfflineEvent() {
    const std::string text = Preferences::GetString(OFFLINE_EVENT_SAVE);
    if (text.empty()) return;
    try {
        // Filled apart from the member, so text that fails to parse leaves this run's queued
        // events untouched.
        OfflineEventHandler stored;
        FromJson(Json::Parse(text), stored);
        // Events queued before loading go behind the stored ones. This keeps the queue in order of
        // age, which both the replay and the removal of the oldest rely on.
        for (OfflineEvent& event : mOfflineEventData.events) stored.AddEvent(std::move(event));
        mOfflineEventData = std::move(stored);
    } catch (const std::runtime_error& error) {
        Log::Warning("The stored event queue is damaged and is dropped: {}", error.what());
    }
}
