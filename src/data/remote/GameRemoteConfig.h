// The switches and values that the remote configuration may change after release, and the timed ad rules that hang
// on them. A value that is malformed, or would pay the player or break a screen, is skipped and the rest apply.
#pragma once

#include <map>

#include "app/ScreenRoles.h"
#include "data/RecordHolder.h"
#include "data/remote/RemoteRecord.h"
#include "framework/core/Utility.h"
#include "framework/remote/FirebaseRemoteConfig.h"
#include "framework/remote/RemoteRange.h"
#include "framework/ui/BaseUIMenu.h"

class Text;

using GameRemoteConfigSingleton = SingletonMono<class GameRemoteConfig>;

class GameRemoteConfig : public FirebaseRemoteConfig, public RecordHolder<RemoteRecord> {
public:
    static constexpr int MaxCounterAdsBuyAdsOffer = 3;
    // Chances are out of this.
    static constexpr int ChanceScale = 100000;
    // The remote numbers that time something, by their keys. A value outside its range is ignored.
    // "ads_time_counter": the seconds of the count before an ad, while the input is locked.
    static constexpr RemoteRange<float> AdsTimeCounterRange{0, 10};
    // "inactive_ads_time": idle seconds; -1 and 0 are off.
    static constexpr RemoteRange<int> InactiveAdsTimeRange{-1, 3600};
    // "ads_pack": the played day on which the promotion starts, and its hours.
    static constexpr RemoteRange<int> AdsPackDayRange{0, 365};
    static constexpr RemoteRange<int> AdsPackHourRange{1, 8760};

    // After every update, once all its values are in place.
    static inline Event<> EventUpdateParam;
    // The screens that show the fighters' prices repaint on it.
    static inline Event<> EventOnFighterPricesChanged;
    // The two-hour offer has changed, so a running countdown must read it again.
    static inline RunLocal<bool> BreakCheckTime;

    static GameRemoteConfig& I() { return GameRemoteConfigSingleton::I(); }
    // True for "on" in any case.
    static bool GetStrStatus(std::string_view text);

    GameRemoteConfig() : RecordHolder("remote_config") {}
    void Update() override;
    void OnApplicationPause(bool isPaused) override;
    void OnAllDataLoaded() override;

    // Each reads one remote text. A text of the wrong form changes nothing.
    void GetValueAdsTimeCounter(std::string_view text);
    void GetValueUnlockTournament(std::string_view text);
    void GetValuePackRemoveAdsOfferDiamond(std::string_view text);
    void GetValueShowButton2HrsAdsOffer(std::string_view text);
    void GetValueShowButtonRewardNoAdsFirstMatch(std::string_view text);
    static bool UpdateCharacterPriceV2(std::string_view text);
    bool UpdateAdsPackData(std::string_view text);

    bool AdsPackFeatureAvailable() const { return !AdsPackPrice.empty(); }
    // Whether ads can earn the pack now.
    bool IsAdsPackAvailable(const std::string& packName) const;
    void StatusCheckAdsPack();
    // The diamonds that come with the remove-ads offer; more, the more often it has been shown.
    int CurrentPriceDiamondPackRemoveAdsOffer() const;
    bool GetShowButtonNoAdsFirstMatch() const { return mSaveData.IsRewardNoAdsFirstMatch; }
    void OnShownButtonNoAdsFirstMatch() { Store(mSaveData.IsRewardNoAdsFirstMatch, false); }
    // The chance of an interstitial before a battle.
    int GetPrebattleAdsRate() const;

    // The two-hour offer: three videos earn double gold, double diamonds and no banner.
    bool IsAdsRemovedAdsOffer() const { return mSaveData.IsAdsRemoved; }
    void SetIsAdsRemovedAdsOffer(bool removed) { Store(mSaveData.IsAdsRemoved, removed); }
    int CounterAdsBuyAdsOffser() const { return mSaveData.CounterAdsBuyAdsOffser; }
    void SetCounterAdsBuyAdsOffser(int count) { Store(mSaveData.CounterAdsBuyAdsOffser, count); }
    // Far in the past when there has been none.
    DateTime StartTime2HrsAdsOffer() const;
    DateTime EndTime2HrsAdsOffer() const;
    // One video towards the offer; `action` runs if it was watched.
    Routine ShowAds2Hrs(Ref<AdCountdown> loadingIconAds, Ref<BaseUIMenu> parentMenu, std::string packName,
                        Action action);
    void AddTime2HrsAdsOffer(int hours);
    void Disable2HrsAdsOffer();
    // Shows the time left each second, and ends the offer when that runs out. `refillText` may be empty.
    Routine CheckDuration2HrsAdsOffer(Ref<Text> countdownText, Ref<Text> refillText);

    static bool BannerAdsFeature() { return true; }
    static bool MaybeChina() { return false; }
    void TryChangeADSImage() { ChangeImageADS = !ChangeImageADS; }
    void TryChangeNoThank() { ChangeNoThanks = !ChangeNoThanks; }
    void TryChangeStory() { IsChangeStory = !IsChangeStory; }
    void TryChangeControl() { IsChangeControl = !IsChangeControl; }
    void TryX4Reward() { IsX4Reward = !IsX4Reward; }

    bool PreBattleAdsFeature = true;
    // In percent, by the number of daily gifts claimed.
    std::vector<int> PrebattleAdsRate{50, 50, 50};
    // Idle seconds before an interstitial; 0 or less for never.
    int InactiveAdsTime = -1;
    bool RemoveInterstitial = false;
    bool IsShowLoadingPopup = false;
    // The count, in seconds, that a watch-an-ad button shows first.
    bool IsAdsTimeCounter = false;
    float TimeAdsCounter = 0;

    int64_t MaxTrialPerDay = 1;
    int64_t MinVersion = Utility::GetVersionNumber();
    // The chances of the wheel's sectors, once the server has sent them. They add up to `ChanceScale`.
    std::optional<std::array<int, 8>> CasinoRate;
    bool IsUnlockTournament = false;
    int levelUnlockTournament = 0;

    // Whether packs are offered at all.
    bool ShowGameIAP = true;
    bool MainMenuIAPPromo = true;
    std::vector<int> PriceDiamondPackRemoveAdsOffer;
    bool StatusShowButton2HrsAdsOffer = false;
    int IndexShowButton2HrsAdsOffer = 0;
    bool StatusShowButtonRewardNoAdsFirstMatch = false;
    // The promotion in which ads earn packs: the played day it starts on, its hours, and the ads for each pack.
    int AdsPackAvailableDay = 0;
    int AdsPackHourLimit = 0;
    std::map<std::string, int> AdsPackPrice;

    // Variants of screens.
    bool ChangeImageADS = false;
    bool ChangeNoThanks = false;
    bool IsChangeStory = false;
    bool IsChangeControl = false;
    bool IsX4Reward = false;
    bool ABtest_RewardDailyTask = false;
    bool ABtest_RewardDailyGift = false;
    bool IsShowRank = false;
    bool StoryRemoveStep = false;

private:
    using TextReader = void (GameRemoteConfig::*)(std::string_view);

    void OnDataSet(bool fresh) override;
    void SetupDefaultConfig(Json& defaults) override;
    void UpdateGameParams() override;
    void ApplySwitches();
    void ApplyAdRules();
    void ApplyPrices();
    void ApplySwitch(std::string_view key, bool& value, bool* saved = nullptr);
    void ApplyText(std::string_view key, std::string& saved, TextReader read);
    void ReadCasinoRate(std::string_view text);

    void SetInactiveAdsTime(int seconds);
    // A start after now means that the clock was set back: the offer then counts from now, so that it never runs
    // for longer than its hours.
    void KeepOfferStartPast();
    void SetOfferPerks(bool on);
    void OnOfferAdWatched();
    void ShowInactivityAd();
    void OnAdCallback(bool /*result*/) { mAutoAdsCallback = true; }
    void ShowFullCallBack() { mAutoAdsCallback = true; }
    Routine CRInactiveAdsThread();
    static Routine CRNewVersionPopup();

    RoutineHandle mInactiveAdsThread;
    // Idle seconds left.
    int mInactiveTimeCount = -1;
    // The inactivity interstitial has reported its end.
    bool mAutoAdsCallback = false;
};
