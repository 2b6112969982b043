// The hub's own events: ads, screens, progress, currencies and purchases.
#include "engine/base/Letters.h"
#include "engine/platform/Preferences.h"
#include "framework/analytics/TrackingManager.h"

namespace {

constexpr const char* EVENT_IAP_CLICK = "IAP_CLICKED";
constexpr const char* EVENT_IAP_BOUGHT = "IAP_BOUGHT";
// What is left of a price after the store's share and taxes.
constexpr double NetRevenueShare = 0.69;

// The table is indexed by the enumeration's value, so its order has to follow `AdsType`; `at`
// throws for a value beyond it. A name reads like ADS_BANNER_CLICK.
std::string FunnelEvent(AdsType type, std::string_view step) {
    constexpr PerAdsType<const char*> Kinds{{"BANNER", "INTERSTITIAL", "REWARD", "REWARD_INTERSTITIAL", "OFFERWALL"}};
    return fmt::format("ADS_{}_{}", Kinds.items.at(size_t(type)), step);
}

bool IsRewarded(AdsType type) { return type == AdsType::RewardedVideo || type == AdsType::InterstitialRewardedVideo; }

}  // namespace

// Spells the kind by its name in the enumeration, not by the table of `FunnelEvent`, so one kind
// can appear under two spellings, and reports have to match both.
std::string TrackingManager::AdsEventName(AdsType type, std::string_view suffix) {
    return fmt::format("ADS_{}_{}", ToUpper(EnumName(type)), suffix);
}

void TrackingManager::TrackAdsReady(AdsType type, Params parameters) {
    // Kept so that a later click or skip can carry the same parameters. The other kinds leave the
    // kept ones alone.
    if (type == AdsType::RewardedVideo) mRewardAdsTrackingCacheData = parameters;
    TrackEvent(FunnelEvent(type, "REQUEST"), parameters);
}

void TrackingManager::TrackAdsView(AdsType type, Params parameters) {
    // A rewarded view replaces the kept parameters and any other view clears them, so an ordinary
    // interstitial's click is not taken for a rewarded one.
    mRewardAdsTrackingCacheData = IsRewarded(type) ? std::optional(parameters) : std::nullopt;
    TrackEvent(FunnelEvent(type, "IMPRESSION"), parameters);
    if (type == AdsType::Interstitial) TrackLimitedEvent("af_ad_view_interstitial");
    if (IsRewarded(type)) TrackLimitedEvent("af_ad_view_rewarded");
}

void TrackingManager::TrackAdsClick(AdsType type) {
    // An interstitial click while rewarded parameters are kept counts as one on
    // `InterstitialRewardedVideo` and carries them. The limited event below still gets the kind as
    // it was passed in.
    const bool standsIn = type == AdsType::Interstitial && mRewardAdsTrackingCacheData;
    const AdsType reported = standsIn ? AdsType::InterstitialRewardedVideo : type;
    // An offer wall's click sends no funnel event, only the limited one.
    if (IsRewarded(reported))
        TrackEvent(FunnelEvent(reported, "CLICK"), mRewardAdsTrackingCacheData.value_or(TrackingParams()));
    else if (reported != AdsType::OfferWall)
        TrackEvent(FunnelEvent(reported, "CLICK"));
    TrackLimitedEvent("af_ad_click", {{"af_adrev_ad_type", type}});
}

void TrackingManager::TrackAdsDownloadFail(AdsType type, Text message) {
    TrackEvent(FunnelEvent(type, "LOADFAIL"), "error", message.empty() ? "unknown" : message);
}

void TrackingManager::TrackAdsRewardSkip(Params parameters) {
    // Stands in when no parameters are kept, so the event has a location and a type even then.
    const TrackingParams unknown{{"location", "unknown"}, {"type", "unknown"}};
    TrackEvent("ADS_REWARD_SKIP", parameters.With(mRewardAdsTrackingCacheData.value_or(unknown)));
}

void TrackingManager::TrackAdsRevenue(AdsType type, double revenue, Text network, Text currency) {
    TrackingParams parameters{{"value", revenue}};
    // An empty network or currency is left out rather than sent as an empty text.
    parameters.SetUnlessEmpty("network", network);
    parameters.SetUnlessEmpty("currency", currency);
    TrackEvent(AdsEventName(type, "ADVALUE"), parameters);
}

void TrackingManager::TrackMenuActiveTime(Text name, float seconds, Params extra) {
    TrackEvent("MENU", TrackingParams{{"name", name}, {"time", seconds}}.With(extra));
}

void TrackingManager::FirebaseTutorialBegin(Params extra) { TrackEvent("tutorial_begin", extra); }

void TrackingManager::FirebaseTutorialComplete(Params extra) { TrackEvent("tutorial_complete", extra); }

void TrackingManager::FirebaseLevelUp(Text character, int level, Params extra) {
    TrackEvent("level_up", TrackingParams{{"character", character}, {"level", level}}.With(extra));
}

void TrackingManager::FirebasePostScore(Text character, int level, int score, Params extra) {
    TrackEvent("post_score", TrackingParams{{"character", character}, {"level", level}, {"score", score}}.With(extra));
}

// The reason goes under "reason" here, but under "item_name" when currency is spent.
void TrackingManager::FirebaseEarnVirtualCurrency(Text currency, int amount, Text reason, Params extra) {
    const TrackingParams own{{"virtual_currency_name", currency}, {"value", amount}, {"reason", reason}};
    TrackEvent("earn_virtual_currency", own.With(extra));
}

void TrackingManager::FirebaseSpendVirtualCurrency(Text currency, int amount, Text reason, Params extra) {
    const TrackingParams own{{"virtual_currency_name", currency}, {"value", amount}, {"item_name", reason}};
    TrackEvent("spend_virtual_currency", own.With(extra));
}

void TrackingManager::FirebaseSelectContent(Text contentType, Text itemId, Params extra) {
    TrackEvent("select_content", TrackingParams{{"content_type", contentType}, {"item_id", itemId}}.With(extra));
}

void TrackingManager::TrackIAPClick(Text packIdentifier, Text location) {
    TrackingParams parameters{{"pack", packIdentifier}, {"screen", location}};
    // The hook can add to the parameters, so it has to run before the event is sent.
    AddIAPClickAdditionalParam(packIdentifier, parameters);
    TrackEvent(EVENT_IAP_CLICK, parameters);
}

void TrackingManager::TrackIAPPurchase(Text packIdentifier, Text location) {
    constexpr const char* Total = "total_iap";
    const std::optional<TrackedPack> pack = FindPack(packIdentifier);
    // An unknown pack changes nothing: the total stays as it was and neither event goes out.
    if (!pack) return;
    // The running total adds up `defaultPrice`, while the events report `price` with the pack's
    // own currency. A stored total of 5 and a default price of 2 give 7, which is saved and also
    // sent with this purchase.
    const float total = Preferences::GetFloat(Total) + float(pack->defaultPrice);
    Preferences::SetFloat(Total, total);

    TrackingParams parameters{{"value", pack->price},
                              {"currency", pack->currency},
                              {"pack", pack->storeId},
                              {"screen", location},
                              {Total, total}};
    AddIAPPurchaseAdditionalParam(*pack, parameters);
    TrackEvent(EVENT_IAP_BOUGHT, parameters);
    // Revenue is the net share and `af_price` the full price: a price of 10 gives 6.9 and 10.
    TrackLimitedEvent("af_purchase", {{"af_revenue", pack->price * NetRevenueShare},
                                      {"af_currency", pack->currency},
                                      {"af_content_type", pack->productType},
                                      {"af_content_id", pack->storeId},
                                      {"af_price", pack->price},
                                      {"af_quantity", 1}});
}
