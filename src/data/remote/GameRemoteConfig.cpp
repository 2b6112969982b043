/*
 * Moves the game's remote settings from the saved record and from remote updates into the live
 * members that screens and ad rules read. OnDataSet copies the saved switches, and OnAllDataLoaded
 * runs the text readers over what the record then holds. UpdateGameParams lays the remote values
 * over these: ApplySwitch handles the plain booleans and ApplyText the formatted texts, both
 * keeping a copy in mSaveData where one is passed. The same readers serve loading and updating, so
 * a text meets the same checks on either path. EventUpdateParam comes last, when the values are in
 * place.
 */
#include "data/remote/GameRemoteConfig.h"

#include "data/player/GameData.h"
#include "data/remote/NumberText.h"
#include "data/tables/ConfigDataManager.h"

REGISTER_COMPONENT(GameRemoteConfig);

namespace {

using Value = const RemoteConfigDataHelper&;

// These strings are the keys looked up in the remote configuration, so they must match it letter
// for letter, the capital in "unlock_Tournament" included. A constant's own name may differ from
// its key and can be changed freely; the key can't.
constexpr const char* IAP_PRICE = "iap_price";
constexpr const char* PREBATTLE_ADS = "prebattle_ads";
constexpr const char* MAX_TRIAL_PER_DAY = "max_trial";
constexpr const char* MIN_VERSION = "min_version";
constexpr const char* CASINO_RATE = "casino_rate";
constexpr const char* REMOTE_INTERSTITIAL = "remove_interstitial";
constexpr const char* CHAR_PRICE_V2 = "char_price_v2";
constexpr const char* PREADS_RATE = "preads_rate";
constexpr const char* SHOW_IAP_PROMO_IN_MAINMENU = "mainmenu_iap_promo_i100";
constexpr const char* SHOW_CHARACTER_IN_MAINMENU = "show_character_in_main_menu_i100";
constexpr const char* INACTIVE_ADS_TIME = "inactive_ads_time";
constexpr const char* NEW_AD_IMAGE = "new_ad_image";
constexpr const char* X2_NOTHANKS = "x2_nothanks";
constexpr const char* ADS_PACK = "ads_pack";
constexpr const char* CHANGE_STORY = "change_story";
constexpr const char* CHANGE_CONTROL = "change_control";
constexpr const char* X4_REWARD = "x4_reward";
constexpr const char* UNLOCK_TOURNAMENT = "unlock_Tournament";
constexpr const char* ADSTIMECOUNTER = "ads_time_counter";
constexpr const char* SHOWLOADINGPOPUP = "show_loading_popup";
constexpr const char* REWARDDAILYTASK = "reward_daily_task";
constexpr const char* REWARDDAILYGIFT = "reward_daily_gift";
constexpr const char* PACK_REMOVE_ADS_OFFER_DIAMOND = "pack_remove_ads_offer_diamond";
constexpr const char* SHOW_2HRS_ADS_OFFER = "show_2hrs_ads_offer";
constexpr const char* SHOW_BUTTON_REWARD_NO_ADS_FIRST_MATCH = "show_button_reward_no_ads_first_match";
constexpr const char* SHOW_RANK = "show_rank";
constexpr const char* SORT_FIGHTER = "sort_fighter";
constexpr const char* STORY_REMOVE_STEP = "story_remove_step";

// Each default has to satisfy the reader of its setting, because a text that fails leaves the
// member at its initial value. "status;Off;5" therefore still carries an index, although the
// button is off.
constexpr const char* DefaultSettingUnlockTournament = "true;3";
constexpr const char* DefaultSettingAdsTimeCounter = "true;1";
constexpr const char* DefaultPackRemoveAdsOfferDiamond = "100;300;500";
constexpr const char* DefaultShowButton2HrsAdsOffer = "status;Off;5";
constexpr const char* DefaultShowButtonRewardNoAdsFirstMatch = "status;Off";

// How often the remove-ads offer must have been shown for its second and its third amount of diamonds.
constexpr std::array OfferTierStarts{3, 5};

}  // namespace

// Switches come back as they were last saved, but the five texts below are overwritten with the
// built-in defaults, so a remote value for one of them lasts only until the record is next set.
// FighterPriceV2 and AdsPackRemoteData are not reset: the prices are applied here, the pack text
// in OnAllDataLoaded.
void GameRemoteConfig::OnDataSet(bool) {
    RemoteRecord& record = mSaveData;
    UpdateCharacterPriceV2(record.FighterPriceV2);
    // ShowGameIAP has the last word: with packs off, a saved promotion switch has no effect.
    MainMenuIAPPromo = ShowGameIAP && record._MainMenuIAPPromo;
    IsChangeStory = record._IsChangeStory;
    IsChangeControl = record._IsChangeControl;
    IsX4Reward = record._isX4Reward;
    IsShowLoadingPopup = record._isShowLoadingPopup;
    ABtest_RewardDailyTask = record._ABtest_RewardDailyTask;
    ABtest_RewardDailyGift = record._ABtest_RewardDailyGift;
    StoryRemoveStep = record._StoryRemoveStep;

    record.UnlockTournament = DefaultSettingUnlockTournament;
    record.AdsTimeCounter = DefaultSettingAdsTimeCounter;
    record.PackRemoveAdsOfferDiamond = DefaultPackRemoveAdsOfferDiamond;
    record.ShowButton2HrsAdsOffer = DefaultShowButton2HrsAdsOffer;
    record.ShowButtonRewardNoAdsFirstMatch = DefaultShowButtonRewardNoAdsFirstMatch;
}

// Turns the texts in the record into live values without waiting for a remote update. The pack
// promotion also needs GameData, which StatusCheckAdsPack asks to recheck.
void GameRemoteConfig::OnAllDataLoaded() {
    StatusCheckAdsPack();
    GetValueAdsTimeCounter(mSaveData.AdsTimeCounter);
    GetValueUnlockTournament(mSaveData.UnlockTournament);
    StartRoutine(ConfigDataManager::LoadingDailyMission());
    GetValuePackRemoveAdsOfferDiamond(mSaveData.PackRemoveAdsOfferDiamond);
    GetValueShowButton2HrsAdsOffer(mSaveData.ShowButton2HrsAdsOffer);
    GetValueShowButtonRewardNoAdsFirstMatch(mSaveData.ShowButtonRewardNoAdsFirstMatch);
    // Only a countdown ends the two-hour offer, and the player need never open a screen that shows one.
    if (IsAdsRemovedAdsOffer()) After(0, [this] { StartRoutine(CheckDuration2HrsAdsOffer({}, {})); });
}

// Most defaults are taken from the live members, so a key that the server does not set yields the
// value the game already has. The two daily reward keys get no default in this method;
// ApplySwitches tests the task's key before it reads either.
void GameRemoteConfig::SetupDefaultConfig(Json& defaults) {
    defaults.Set(IAP_PRICE, "{}");
    defaults.Set(PREBATTLE_ADS, PreBattleAdsFeature);
    defaults.Set(REMOTE_INTERSTITIAL, RemoveInterstitial);
    defaults.Set(MAX_TRIAL_PER_DAY, MaxTrialPerDay);
    defaults.Set(MIN_VERSION, MinVersion);
    defaults.Set(INACTIVE_ADS_TIME, InactiveAdsTime);
    defaults.Set(NEW_AD_IMAGE, ChangeImageADS);
    defaults.Set(X2_NOTHANKS, ChangeNoThanks);
    for (const char* key : {CASINO_RATE, CHAR_PRICE_V2, PREADS_RATE, ADS_PACK, ADSTIMECOUNTER,
                            PACK_REMOVE_ADS_OFFER_DIAMOND, SHOW_2HRS_ADS_OFFER, SHOW_BUTTON_REWARD_NO_ADS_FIRST_MATCH})
        defaults.Set(key, "");
    for (const char* key : {SHOW_IAP_PROMO_IN_MAINMENU, SHOW_CHARACTER_IN_MAINMENU, CHANGE_STORY, CHANGE_CONTROL,
                            X4_REWARD, UNLOCK_TOURNAMENT, SHOWLOADINGPOPUP, SHOW_RANK, SORT_FIGHTER, STORY_REMOVE_STEP})
        defaults.Set(key, false);
    FirebaseRemoteConfig::SetupDefaultConfig(defaults);
}

void GameRemoteConfig::UpdateGameParams() {
    ApplySwitches();
    ApplyAdRules();
    ApplyPrices();
    Apply(MIN_VERSION, [this](Value value) { MinVersion = value.GetLongValue(); });
    // Starting the notice here does not show it yet: the routine first waits until the main menu
    // has been visited.
    if (MinVersion > Utility::GetVersionNumber()) StartRoutine(CRNewVersionPopup());
    FirebaseRemoteConfig::UpdateGameParams();
    EventUpdateParam.Raise();
}

void GameRemoteConfig::ApplySwitches() {
    // These two pass no saved copy, so they start each run from their initial values, while the
    // switches after them are written to the record too.
    ApplySwitch(NEW_AD_IMAGE, ChangeImageADS);
    ApplySwitch(X2_NOTHANKS, ChangeNoThanks);
    ApplySwitch(CHANGE_CONTROL, IsChangeControl, &mSaveData._IsChangeControl);
    ApplySwitch(X4_REWARD, IsX4Reward, &mSaveData._isX4Reward);
    ApplySwitch(STORY_REMOVE_STEP, StoryRemoveStep, &mSaveData._StoryRemoveStep);
    // The two are one experiment: the gift's switch counts only beside the task's.
    if (GetValue(REWARDDAILYTASK)) {
        ApplySwitch(REWARDDAILYTASK, ABtest_RewardDailyTask, &mSaveData._ABtest_RewardDailyTask);
        ApplySwitch(REWARDDAILYGIFT, ABtest_RewardDailyGift, &mSaveData._ABtest_RewardDailyGift);
    }
    ApplyText(SHOW_2HRS_ADS_OFFER, mSaveData.ShowButton2HrsAdsOffer, &GameRemoteConfig::GetValueShowButton2HrsAdsOffer);
    ApplyText(SHOW_BUTTON_REWARD_NO_ADS_FIRST_MATCH, mSaveData.ShowButtonRewardNoAdsFirstMatch,
              &GameRemoteConfig::GetValueShowButtonRewardNoAdsFirstMatch);
    IsShowRank = false;
}

void GameRemoteConfig::ApplyAdRules() {
    ApplySwitch(PREBATTLE_ADS, PreBattleAdsFeature);
    ApplySwitch(REMOTE_INTERSTITIAL, RemoveInterstitial);
    ApplySwitch(SHOWLOADINGPOPUP, IsShowLoadingPopup, &mSaveData._isShowLoadingPopup);
    ApplyText(ADSTIMECOUNTER, mSaveData.AdsTimeCounter, &GameRemoteConfig::GetValueAdsTimeCounter);
    Apply(INACTIVE_ADS_TIME, [this](Value value) {
        // The setter is used rather than the member, because a change must also start or stop the
        // idle routine.
        if (InactiveAdsTimeRange.Holds(value.GetIntValue())) SetInactiveAdsTime(value.GetIntValue());
    });
    Apply(PREADS_RATE, [this](Value value) {
        const std::string& text = value.GetStringValue();
        // A text of one character is ignored even if it is a digit. A good list replaces the old
        // one as a whole, and its length may differ, since GetPrebattleAdsRate clamps its index to
        // the size.
        if (const auto rates = ParseIntegers(text, std::numeric_limits<int>::min()); rates && text.size() > 1)
            PrebattleAdsRate = *rates;
    });
}

void GameRemoteConfig::ApplyPrices() {
    ApplyText(PACK_REMOVE_ADS_OFFER_DIAMOND, mSaveData.PackRemoveAdsOfferDiamond,
              &GameRemoteConfig::GetValuePackRemoveAdsOfferDiamond);
    Apply(MAX_TRIAL_PER_DAY, [this](Value value) { MaxTrialPerDay = value.GetLongValue(); });
    Apply(CASINO_RATE, [this](Value value) { ReadCasinoRate(value.GetStringValue()); });
    Apply(CHAR_PRICE_V2, [this](Value value) {
        Store(mSaveData.FighterPriceV2, value.GetStringValue());
        // True means that the text had whole triples, not that a price changed, so the screens may
        // repaint for nothing.
        if (UpdateCharacterPriceV2(value.GetStringValue())) EventOnFighterPricesChanged.Raise();
    });
    Apply(ADS_PACK, [this](Value value) {
        const std::string& text = value.GetStringValue();
        // The order of the tests matters. A text equal to the saved one has already been applied
        // by StatusCheckAdsPack, so it is passed over, and only a text that parses gets as far as
        // being stored. A malformed one leaves both the saved text and the running promotion
        // alone.
        if (!ShowGameIAP || text == mSaveData.AdsPackRemoteData || !UpdateAdsPackData(text)) return;
        Store(mSaveData.AdsPackRemoteData, text);
        GameData::I().RecheckAdPack();
    });
}

// The live value is set every time, the saved one only when it differs. The lambda refers to this
// call's own parameters, so Apply must run it before returning and must not keep it.
void GameRemoteConfig::ApplySwitch(std::string_view key, bool& value, bool* saved) {
    Apply(key, [&](Value remote) {
        value = remote.GetBooleanValue();
        if (saved && *saved != value) Store(*saved, value);
    });
}

// Stores first and parses second, so a malformed text does reach the record while the parsed
// members keep their previous values. The reader gets the saved string, which outlives the remote
// value.
void GameRemoteConfig::ApplyText(std::string_view key, std::string& saved, TextReader read) {
    Apply(key, [&](Value remote) {
        Store(saved, remote.GetStringValue());
        (this->*read)(saved);
    });
}

void GameRemoteConfig::StatusCheckAdsPack() {
    // An empty saved text also counts as success: it clears the promotion, and GameData still
    // rechecks.
    if (UpdateAdsPackData(mSaveData.AdsPackRemoteData)) GameData::I().RecheckAdPack();
}

bool GameRemoteConfig::IsAdsPackAvailable(const std::string& packName) const {
    return AdsPackPrice.contains(packName) && GameData::I().IsAdsPromoRunning();
}

int GameRemoteConfig::CurrentPriceDiamondPackRemoveAdsOffer() const {
    if (PriceDiamondPackRemoveAdsOffer.empty()) return 0;
    // upper_bound counts the tier starts that the counter has reached: 0 to 2 showings give tier
    // 0, 3 and 4 give tier 1, 5 and more give tier 2. With "100;300;500" that is 100, 300 and 500
    // diamonds. A shorter list repeats its last amount for the higher tiers.
    const size_t tier =
        std::ranges::upper_bound(OfferTierStarts, GameData::I().CounterShowPackAdsOffer()) - OfferTierStarts.begin();
    return PriceDiamondPackRemoveAdsOffer[std::min(tier, PriceDiamondPackRemoveAdsOffer.size() - 1)];
}
