// The player's holdings and settings, and the rules by which they change. Whatever changes the record marks it
// for the next save, and no balance or counter overflows.
#pragma once

#include <span>

#include "data/RecordHolder.h"
#include "data/player/PlayerRecord.h"

class GameData : public Singleton<GameData>, public RecordHolder<PlayerRecord> {
public:
    using Text = const std::string&;

    static constexpr int DayCooldownTime = 24;  // hours
    // Seconds between free takes.
    static constexpr int FreeCasinoCooldownTime = 600;
    static constexpr int FreeZenieCooldownTime = 36000;
    static constexpr int FreeDiamondCooldownTime = 36000;
    static constexpr int FreeChestCooldownTime = 86400;
    static constexpr int MaxAdsGift = 3;
    // A booster held this many times is never used up.
    static constexpr int PermanentBoosterCount = 999999;

    // Each is raised after the change it names.
    static inline Event<> EventOnSoftCurrencyChanged, EventOnHardCurrencyChanged, EventOnCharacterUnlocked,
        EventOnCasinoSpineUpdated, EventOnPackOwnedUpdated, EventOnAdsGiftClaimed;

    GameData() : RecordHolder("SaveGameData") {}

    // Gold is the soft currency and diamonds the hard one. A spend that cannot be met opens the currency's store.
    int GetSoftCurrency() const { return mSaveData.SoftCurrency; }
    int GetHardCurrency() const { return mSaveData.HardCurrency; }
    void AddSoftCurrency(int amount, Text reason) { AddCurrency(RewardType::ZENIE, amount, reason); }
    void AddHardCurrency(int amount, Text reason) { AddCurrency(RewardType::DIAMOND, amount, reason); }
    bool UseSoftCurrency(int amount, Text reason) { return UseCurrency(RewardType::ZENIE, amount, reason); }
    bool UseHardCurrency(int amount, Text reason) { return UseCurrency(RewardType::DIAMOND, amount, reason); }
    // For ZENIE or DIAMOND.
    void AddCurrency(RewardType currency, int amount, Text reason);
    bool UseCurrency(RewardType currency, int amount, Text reason);

    // Gold and diamonds are doubled under the remove-ads offer. The callback runs when the popup closes, or at once.
    void ClaimReward(RewardType type, int amount, Text reason, Text location, bool hasPopup = true,
                     Action callback = {});
    // ClaimReward's grant alone. Answers the amount for its popup to show, none when it shows none.
    std::optional<int> GrantReward(RewardType type, int amount, Text reason, Text location);
    // ClaimReward's ending: the popup of what `GrantReward` answered, and then or at once the callback.
    static void PresentReward(RewardType type, std::optional<int> shown, bool hasPopup, Action callback);

    // Rewards won and not yet chosen, in the order they were won. Recording one answers its id.
    const std::vector<PendingReward>& PendingRewards() const { return mSaveData.PendingRewards; }
    int RecordPendingReward(PendingReward reward);
    // Removes it; none when it is not there.
    std::optional<PendingReward> TakePendingReward(int id);

    // Asking about a fighter gives it a locked entry. The reference lasts until another entry is made.
    CharacterSaveInfo& GetCharacterProgress(int id);
    bool IsUnlockedFighter(int id) { return GetCharacterProgress(id).CurrentLevel() > 0; }
    // False for an unknown fighter and for one already unlocked.
    bool UnlockFighter(int id, FighterUnlockReason reason, Text location);
    std::vector<int> GetUnlockedFighters() const;
    // Counts one ad towards the fighter. True once its price is met.
    bool AddAdsUnlockProgress(int id, Text location);
    int GetAdsUnlockProgress(int id) const { return mSaveData.AdsUnlockProgress.Get(id); }
    // One slot; NoFighter until one has been chosen.
    const std::vector<int>& LastSelectFighter() const { return mSaveData.LastSelectFighters.value(); }
    void SetLastSelectFighter(std::span<const int> ids);
    int GetLastBuySingleFighter() const { return mSaveData.LastBuySingleFighter; }
    void SetLastBuySingleFighter(int id) { Store(mSaveData.LastBuySingleFighter, id); }

    int GetBoosterNum(BoosterType type) const { return mSaveData.BoosterNum.at(size_t(type)); }
    bool HasBooster(BoosterType type) const { return GetBoosterNum(type) > 0; }
    bool IsPermanentBooster(BoosterType type) const { return GetBoosterNum(type) >= PermanentBoosterCount; }
    void GainBooster(BoosterType type, int amount);
    // Switches the booster on until `ResetCurrentBooster`.
    void UseBooster(BoosterType type);
    bool IsBoosterEnabled(BoosterType type) const {
        return mBoosterStates.at(size_t(type)) || IsPermanentBooster(type);
    }
    void ResetCurrentBooster() { Store(mBoosterStates, {}); }

    int GetWinCount() const { return mSaveData.WinRecord; }
    int GetMatchCount() const { return mSaveData.MatchCount; }
    void SetMatchCount(int count) { Store(mSaveData.MatchCount, count); }
    void StartBattle() { Count(mSaveData.MatchCount); }
    void WinBattle() { Count(mSaveData.WinRecord); }
    void LoseBattle() { Count(mSaveData.LostRecord); }
    GameMode CurrentGameMode() const { return mSaveData.CurrentGameMode; }
    void SetCurrentGameMode(GameMode mode) { Store(mSaveData.CurrentGameMode, mode); }
    GameDifficult GetDifficulty(GameMode mode) const { return mSaveData.ModeDifficult.at(size_t(mode)); }
    void SetDifficulty(GameMode mode, GameDifficult difficulty);

    // Progress and ranks never go down.
    int GetStoryModeProgress() const { return mSaveData.StoryModeProgress; }
    void SetStoryModeProgress(int progress);
    int GetStoryMissionRank(int mission) const { return mSaveData.StoryModeCompleteRank.at(mission); }
    void SetStoryMissionRank(int mission, int rank);
    int TotalStoryStar() const;
    int GetStoryMissionPlayTime(int mission) const { return mSaveData.StoryModePlayTime.at(mission); }
    void AddStoryMissionPlayTime(int mission) { Count(mSaveData.StoryModePlayTime.at(mission)); }
    bool GetActiveCommingSoonPopup() const { return mSaveData.IsActiveCommingSoonPopup; }
    void SetActiveCommingSoonPopup(bool due) { Store(mSaveData.IsActiveCommingSoonPopup, due); }

    // When each free offer is next available: never more than its cooldown from now, however the clock was moved.
    DateTime NextCasinoTime() { return CooldownEnd(mSaveData.NextCasinoTime, FreeCasinoCooldownTime); }
    DateTime NextFreeZenieTime() { return CooldownEnd(mSaveData.NextFreeZenieTime, FreeZenieCooldownTime); }
    DateTime NextFreeDiamondTime() { return CooldownEnd(mSaveData.NextFreeDiamondTime, FreeDiamondCooldownTime); }
    DateTime NextChestTime() { return CooldownEnd(mSaveData.NextFreeChestTime, FreeChestCooldownTime); }
    void UseFreeCasino() { StartCooldown(mSaveData.NextCasinoTime, FreeCasinoCooldownTime); }
    void UseFreeZenie() { StartCooldown(mSaveData.NextFreeZenieTime, FreeZenieCooldownTime); }
    void UseFreeDiamond() { StartCooldown(mSaveData.NextFreeDiamondTime, FreeDiamondCooldownTime); }
    int GetFreeChestAmount(CharacterRarity rarity);
    void UseFreeChest(CharacterRarity rarity);
    void AddFreeChest(CharacterRarity rarity, int amount) { Count(mSaveData.FreeChests.at(size_t(rarity)), amount); }
    // When the special offer ends.
    DateTime SpecialOfferTime() const { return mSaveData.SpecialOfferTime.time.value(); }
    void UseSpecialOffer(int hours);

    int CasinoSpinTime() const { return mSaveData.CasinoSpinTime; }
    void AddCasinoSpinTime(int amount);
    int CasinoSpecialStepClaim() const { return mSaveData.CasinoSpecialStepClaim; }
    void AddCasinoSpecialStepClaim() { Count(mSaveData.CasinoSpecialStepClaim); }
    int GetAdsGiftClaimed() const { return mSaveData.AdsGiftClaimed; }
    bool CanClaimAdsGift() const { return GetAdsGiftClaimed() < MaxAdsGift; }
    void ClaimOneAdsGift();

    int GetPurchaseTime(Text packName) const { return mSaveData.PurchaseData.Get(packName); }
    void PurchasePackage(Text packName) { Count(mSaveData.PurchaseData[packName]); }
    // The end-of-game offer of a pack for ads, and the remove-ads offer.
    bool IsActivePackAds() const { return mSaveData.IsActivePackAds; }
    void SetIsActivePackAds(bool active) { Store(mSaveData.IsActivePackAds, active); }
    int CurrentWatchPackAds() const { return mSaveData.CurrentWatchPackAds; }
    void SetCurrentWatchPackAds(int count) { Store(mSaveData.CurrentWatchPackAds, count); }
    int CounterShowPackAdsOffer() const { return mSaveData.CounterShowPackAdsOffer; }
    void SetCounterShowPackAdsOffer(int count) { Store(mSaveData.CounterShowPackAdsOffer, count); }
    int CounterBattleShowADS() const { return mSaveData.CounterBattleShowADS; }
    void SetCounterBattleShowADS(int count) { Store(mSaveData.CounterBattleShowADS, count); }

    // The promotion in which ads earn packs starts once, after some days of play, and ends for good.
    void RecheckAdPack();
    bool IsAdsPromoRunning() const;
    DateTime AdsPromoEndDate() const { return mAdsPromoEndDate.value_or(DateTime()); }
    int GetAdsPromoPackWatched(Text packName) const { return mSaveData.PromoAdsPackProgress.adsWatched.Get(packName); }
    void OnWatchAdsPromoPack(Text packName) { Count(mSaveData.PromoAdsPackProgress.adsWatched[packName]); }
    // Grants the pack if enough ads have been watched. Also true for a pack that is already owned.
    bool ClaimAdsPromoPack(Text packName, Text location);

    // Volumes run from 0 to 1.
    float GetSoundStatus() const { return mSaveData.SoundVolumeStatus; }
    // The settings wait for the next write, or for `KeepSettings`: a dragged slider changes them every frame.
    void SetSoundStatus(float volume) { StoreLater(mSaveData.SoundVolumeStatus, volume); }
    float GetMusicStatus() const { return mSaveData.MusicVolumeStatus; }
    void SetMusicStatus(float volume) { StoreLater(mSaveData.MusicVolumeStatus, volume); }
    bool GetVibrationStatus() const { return mSaveData.VibrationStatus; }
    void SetVibrationStatus(bool on) { StoreLater(mSaveData.VibrationStatus, on); }
    // What the settings changed is written at the end of the frame.
    void KeepSettings() { DataChanged |= std::exchange(DataChangedLater, false); }

    bool IsDoneTutorialInGame() const { return mSaveData.IsDoneTutorialInGame; }
    void SetIsDoneTutorialInGame(bool done) { Store(mSaveData.IsDoneTutorialInGame, done); }
    bool IsDoneTutorialUI() const { return mSaveData.IsDoneTutorialUI; }
    void SetIsDoneTutorialUI(bool done) { Store(mSaveData.IsDoneTutorialUI, done); }
    // The next step of the menu tutorial.
    int GetTutorialStep() const { return mSaveData.TutorialStep; }
    void CompleteTutorial(int step, bool skip);

    bool RateStatus() const { return mSaveData.RateStatus; }
    void SetRateStatus(bool rated) { Store(mSaveData.RateStatus, rated); }
    bool LocalPushHeroClaimed() const { return mSaveData.LocalPushHeroClaimed; }
    void SetLocalPushHeroClaimed(bool claimed) { Store(mSaveData.LocalPushHeroClaimed, claimed); }
    int GetCurrentSessionNumber() const { return mSaveData.SessionNumber; }
    void IncreaseCurrentSession() { Count(mSaveData.SessionNumber); }

private:
    void OnDataSet(bool fresh) override;
    int& Balance(RewardType currency);
    void Earn(RewardType currency, int amount, Text reason);
    void StartCooldown(SavedTime& next, int seconds);
    // Keeps an end that the clock has left too far ahead as it is seen now, so that it counts down from there.
    DateTime CooldownEnd(SavedTime& next, int seconds);

    std::array<bool, size_t(BoosterType::NUM)> mBoosterStates{};
    int mNextPendingId = 1;
    // Worked out once a run.
    std::optional<DateTime> mAdsPromoEndDate;
};
