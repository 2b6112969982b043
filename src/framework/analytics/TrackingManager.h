// The analytics hub. Normal events go to the analytics service and limited ones to the attribution service;
// until the installation's id is known both wait in a queue that survives a restart.
#pragma once

#include <span>

#include "framework/ads/AdsType.h"
#include "framework/analytics/CustomRuleEvent.h"
#include "framework/analytics/IAnalytic.h"
#include "framework/analytics/OfflineEvents.h"
#include "framework/core/FrameworkGlobalConfig.h"
#include "framework/core/Singleton.h"

inline namespace Corvane {

// What a purchase report says of a pack.
struct TrackedPack {
    std::string storeId;
    std::string productType;
    std::string currency;
    double price = 0;
    // Among the default packages, whose prices are all in one currency; 0 when it is not one of them.
    double defaultPrice = 0;
};

class TrackingManager : public SingletonMono<TrackingManager> {
public:
    using Text = const std::string&;
    using Params = const TrackingParams&;

    void Fields(FieldList& fields) override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { SaveOfflineEvent(); }

    void TrackEvent(Text name, TrackingParams parameters = {});
    void TrackEvent(Text name, Text key, TrackingValue value) { TrackEvent(name, {{key, std::move(value)}}); }
    // Names and values in turn.
    void TrackEvent(Text name, std::span<const std::string> namesAndValues);
    void TrackLimitedEvent(Text name, Params parameters = {});
    // Sends the limited events that the remote rules derive from this one.
    void TrackCustomRuleLimitedEvent(Text name, Params parameters);
    // Replaces the rules with those of a JSON array.
    virtual void UpdateCustomRuleData(Text ruleText);
    void SaveOfflineEvent();
    void LoadOfflineEvent();

    virtual void TrackAdsReady(AdsType type, Params parameters);
    virtual void TrackAdsView(AdsType type, Params parameters);
    virtual void TrackAdsClick(AdsType type);
    virtual void TrackAdsDownloadFail(AdsType type, Text message);
    virtual void TrackAdsRewardSkip(Params parameters = {});
    virtual void TrackAdsRevenue(AdsType type, double revenue, Text network, Text currency);
    // "ADS_<KIND>_<suffix>", with the kind's name in capitals.
    static std::string AdsEventName(AdsType type, std::string_view suffix);

    // An extra entry replaces a fixed one of its key.
    virtual void TrackMenuActiveTime(Text name, float seconds, Params extra = {});
    virtual void FirebaseTutorialBegin(Params extra = {});
    virtual void FirebaseTutorialComplete(Params extra = {});
    virtual void FirebaseLevelUp(Text character, int level, Params extra = {});
    virtual void FirebasePostScore(Text character, int level, int score, Params extra = {});
    virtual void FirebaseEarnVirtualCurrency(Text currency, int amount, Text reason, Params extra = {});
    virtual void FirebaseSpendVirtualCurrency(Text currency, int amount, Text reason, Params extra = {});
    virtual void FirebaseSelectContent(Text contentType, Text itemId, Params extra = {});
    void TrackIAPClick(Text packIdentifier, Text location);
    void TrackIAPPurchase(Text packIdentifier, Text location);

    // This platform has no tracking permission to ask for.
    static bool CanRequestATTracking() { return false; }
    static int GetATState() { return 0; }
    void RequestATTracking() {}
    Routine CRRequestATTracking();

    // The resource path of the framework's configuration.
    std::string _Config = FrameworkGlobalConfig::DefaultPath;
    // Empty until known.
    std::string AppsflyerID, FirebaseID;
    bool IsInited = false;
    bool IsTrackingReady = false;

protected:
    virtual void InitTracking();
    virtual std::string AppflyerKey() const;
    virtual std::string AppflyerAppId() const;
    // The game answers from its pack catalogue. A purchase of an unknown pack is not reported.
    virtual std::optional<TrackedPack> FindPack(Text /*packIdentifier*/) const { return {}; }
    virtual void AddIAPClickAdditionalParam(Text /*packIdentifier*/, TrackingParams&) {}
    virtual void AddIAPPurchaseAdditionalParam(const TrackedPack&, TrackingParams&) {}

private:
    Routine CRWaitForFirebaseId();
    void OnInstallationId(Text id);
    void Enqueue(bool normal, Text name, Params parameters);

    std::vector<std::unique_ptr<IAnalytic>> mAnalytics, mLimitedAnalytics;
    std::vector<CustomRuleEvent> mCustomRules;
    OfflineEventHandler mOfflineEventData;
    bool mHasNewOfflineEvent = false;
    // The parameters of the last rewarded request or impression, for its click and skip events.
    std::optional<TrackingParams> mRewardAdsTrackingCacheData;
};

}  // namespace Corvane
