// The game's analytics events, each built from the player's record and the session and sent through the hub.
// It also saves the remote event rules, so that they apply from the first event of the next run.
#pragma once

#include "data/GameEnums.h"
#include "data/RecordHolder.h"
#include "framework/analytics/TrackingManager.h"

struct TrackingRecord {
    void Fields(FieldList& fields);

    int InterstitialViewed = 0;
    int RewardedVideoViewed = 0;
    int BannerClicked = 0;
    int InterstitialClicked = 0;
    int RewardedVideoClicked = 0;
    std::string CustomEventData;
};

using GameTrackingSingleton = SingletonMono<class GameTracking>;

class GameTracking : public TrackingManager, public RecordHolder<TrackingRecord> {
public:
    // What an ad is watched for. Those that end in "_" are followed by an id or a name.
    static constexpr const char* X2REWARD_PARAM = "x2_";
    static constexpr const char* HERO_PARAM = "hero_";
    static constexpr const char* TRIAL_PARAM = "trial_";
    static constexpr const char* BOOSTER_PARAM = "booster_";
    static constexpr const char* REBORD_PARAM = "reborn";
    static constexpr const char* REFRESHTASK_PARAM = "refresh_dailytask";
    static constexpr const char* ADSPACK_PARAM = "ads_pack";
    static constexpr const char* ADS_2HRS_ADS_OFFER = "ads_2hrs_ads_0ffer";
    // What currency is spent on.
    static constexpr const char* HERO_BUY = "hero_buy_";
    static constexpr const char* HERO_UPGRADE = "hero_upgrade_";
    static constexpr const char* HERO_EVOLVE = "hero_evolve_";
    static constexpr const char* CASINO_SPIN = "spin";
    static constexpr const char* CASINO_SPIN10X = "spin10x";

    static GameTracking& I() { return GameTrackingSingleton::I(); }

    GameTracking() : RecordHolder("tracking") {}
    void OnAllDataLoaded() override;

    void UpdateCustomRuleData(Text ruleText) override;
    void TrackAdsRevenue(AdsType type, double revenue, Text network, Text currency) override;
    void TrackMenuActiveTime(Text name, float seconds, Params extra = {}) override;
    void FirebaseEarnVirtualCurrency(Text currency, int amount, Text reason, Params extra = {}) override;
    void FirebaseSpendVirtualCurrency(Text currency, int amount, Text reason, Params extra = {}) override;

    static void TrackPlayMode();
    // These three read the battle, so they come before it is unloaded.
    static void TrackWinMode() { TrackPlayEnd("win"); }
    static void TrackLoseMode() { TrackPlayEnd("lose"); }
    static void TrackExitMode() { TrackPlayEnd("exit"); }
    // Also counts the session.
    static void TrackGameSession();
    static void TrackUnlockFighter(int fighterId, FighterUnlockReason reason, Text screen);
    static void TrackTrialChar(int fighterId);
    static void TrackDailyReward(int day, RewardType type, int amount);
    static void TrackDailyMission(int missionId, int claimedToday);
    static void TrackCasino(SpinType type, int spinsToday, Text reward, int amount);
    static void SkipTutorial(Text tutorial, int step);
    static void TrackUITutorial(int step, Text status);
    static void EnterPolicy();
    static void ExitPolicy();
    static void TrackIAPProgress(Text packId, int purchaseCount, int storyStage, int gold, int diamonds);
    static void TrackAdsPackRequest(Text packName, Text location);
    static void TrackAdsPackImpression(Text packName, Text location);
    static void TrackAdsPack(Text packName);

private:
    static void TrackPlayEnd(Text result);
    std::optional<TrackedPack> FindPack(Text packIdentifier) const override;
};
