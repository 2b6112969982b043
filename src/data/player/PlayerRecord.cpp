/*
 * Names the fields of the player's record for saving and brings a record's values into the ranges
 * that GameData relies on. `Repair` works in a fixed order: lists get their full length before
 * their entries are checked, story progress is clamped before the mission lists are filled from
 * it, and the save version is raised for good only after the steps that read it. Repairing a
 * record that is already in order leaves its holdings as they are.
 */
#include "data/player/PlayerRecord.h"

#include "data/Saturate.h"

namespace {

// A stage that has been won has at least one star and one play.
template <class T>
void FitToStory(std::vector<T>& perMission, int missionCount, int progress) {
    // A list of the right length is left alone. Otherwise it is cut or filled up with zeros, and
    // zeros among the won stages become 1: with 5 missions and progress 3, {3, 0} becomes {3, 1,
    // 1, 0, 0}. `progress` must lie between 0 and `missionCount`, or the replacement would run
    // past the end.
    if (std::ssize(perMission) == missionCount) return;
    perMission.resize(missionCount);
    std::replace(perMission.begin(), perMission.begin() + progress, T(0), T(1));
}

}  // namespace

void CharacterSaveInfo::Fields(FieldList& fields) {
    fields.Add("_Id", _Id);
    fields.Add("_CurrentLevel", _CurrentLevel);
    fields.Add("_CurrentPiece", _CurrentPiece);
}

void CharacterSaveInfo::AddPiece(int amount) { Increase(_CurrentPiece, amount); }

// Negated in 64 bits, as the lowest int has no positive counterpart.
void CharacterSaveInfo::UsePiece(int amount) { Increase(_CurrentPiece, -int64_t(amount)); }

void CharacterSaveInfo::LevelUp() {
    // A level below 0 counts as 0, so the first step from -1 leads to 1. At the highest level
    // nothing changes.
    if (_CurrentLevel < CharacterUpgradeInfo::MaxLevel) _CurrentLevel = std::max(_CurrentLevel, 0) + 1;
}

void AdsPackProgress::Fields(FieldList& fields) {
    fields.Add("startTime", startTime);
    fields.Add("started", started);
    fields.Add("ended", ended);
    fields.Add("adsWatched", adsWatched);
}

void PendingReward::Fields(FieldList& fields) {
    // The id is saved as well, so that `RecordPendingReward` can number new rewards above those
    // left from an earlier run.
    fields.Add("Id", Id);
    fields.Add("Type", Type);
    fields.Add("Amount", Amount);
    fields.Add("Reason", Reason);
    fields.Add("Location", Location);
}

// The quoted string, not the member's name, is what the list receives. A member can be renamed as
// long as its string stays, odd spellings included, and a new member needs its own line here.
void PlayerRecord::Fields(FieldList& fields) {
    fields.Add("SAVE_VERSION", SAVE_VERSION);
    fields.Add("SoftCurrency", SoftCurrency);
    fields.Add("HardCurrency", HardCurrency);
    fields.Add("WinRecord", WinRecord);
    fields.Add("LostRecord", LostRecord);
    fields.Add("BoosterNum", BoosterNum);
    fields.Add("CharacterProgress", CharacterProgress);
    fields.Add("FreeChests", FreeChests);
    fields.Add("NextFreeChestTime", NextFreeChestTime);
    fields.Add("MatchCount", MatchCount);
    fields.Add("LastBuySingleFighter", LastBuySingleFighter);
    fields.Add("AdsUnlockProgress", AdsUnlockProgress);
    fields.Add("StoryModeProgress", StoryModeProgress);
    fields.Add("StoryModeCompleteRank", StoryModeCompleteRank);
    fields.Add("StoryModePlayTime", StoryModePlayTime);
    fields.Add("StoryBonusClaimed", StoryBonusClaimed);
    fields.Add("UnlockedFighter", UnlockedFighter);
    fields.Add("RateStatus", RateStatus);
    fields.Add("SoundVolumeStatus", SoundVolumeStatus);
    fields.Add("MusicVolumeStatus", MusicVolumeStatus);
    fields.Add("VibrationStatus", VibrationStatus);
    fields.Add("CurrentGameMode", CurrentGameMode);
    fields.Add("ModeDifficult", ModeDifficult);
    fields.Add("LastSelectFighters", LastSelectFighters);
    fields.Add("IsDoneTutorialUI", IsDoneTutorialUI);
    fields.Add("IsDoneTutorialInGame", IsDoneTutorialInGame);
    fields.Add("TutorialStep", TutorialStep);
    fields.Add("SessionNumber", SessionNumber);
    fields.Add("PurchaseData", PurchaseData);
    fields.Add("NextFreeZenieTime", NextFreeZenieTime);
    fields.Add("NextFreeDiamondTime", NextFreeDiamondTime);
    fields.Add("AdsGiftClaimed", AdsGiftClaimed);
    fields.Add("NextCasinoTime", NextCasinoTime);
    fields.Add("CasinoSpinTime", CasinoSpinTime);
    fields.Add("CasinoSpecialStepClaim", CasinoSpecialStepClaim);
    fields.Add("LocalPushHeroClaimed", LocalPushHeroClaimed);
    fields.Add("IsActiveCommingSoonPopup", IsActiveCommingSoonPopup);
    fields.Add("SpecialOfferTime", SpecialOfferTime);
    fields.Add("PromoAdsPackProgress", PromoAdsPackProgress);
    fields.Add("CounterBattleShowADS", CounterBattleShowADS);
    fields.Add("CurrentWatchPackAds", CurrentWatchPackAds);
    fields.Add("IsActivePackAds", IsActivePackAds);
    fields.Add("CounterShowPackAdsOffer", CounterShowPackAdsOffer);
    fields.Add("PendingRewards", PendingRewards);
}

void PlayerRecord::Repair(int missionCount) {
    // The steps of the oldest records' menu tutorial are not today's.
    if (SAVE_VERSION <= 2) {
        // Setting the version here also affects `RepairLastFighter` below, which then sees such a
        // record as current.
        TutorialStep = 2;
        SAVE_VERSION = CURRENT_SAVE_VERSION;
    }
    RepairLastFighter();
    RepairModes();
    RepairStory(missionCount);
    // Missing entries are added as 0 and surplus ones dropped. GameData reads both lists with
    // `at`, which throws on an index beyond the end.
    BoosterNum.resize(size_t(BoosterType::NUM));
    FreeChests.resize(size_t(CharacterRarity::NUM));
    for (int* count : {&SoftCurrency, &HardCurrency, &AdsGiftClaimed, &CasinoSpecialStepClaim})
        *count = std::max(*count, 0);
    // Runs after the resize, so it covers the added entries too.
    for (int& count : BoosterNum) count = std::max(count, 0);
    for (float* volume : {&SoundVolumeStatus, &MusicVolumeStatus}) *volume = std::clamp(*volume, 0.0f, 1.0f);
    // Nothing could pay or show a reward of no kind, or less than none.
    std::erase_if(PendingRewards, [](const PendingReward& reward) {
        // As unsigned, a negative type becomes a huge number, so one comparison rejects both ends.
        // An amount of 0 is kept, since for a fighter the amount is an id.
        return unsigned(reward.Type) >= unsigned(RewardTypeCount) || reward.Amount < 0;
    });
    // A time a year back makes the offer available at once and gives `GameData::CooldownEnd` a
    // value to read.
    for (SavedTime* cooldown : {&NextCasinoTime, &NextFreeChestTime, &NextFreeZenieTime, &NextFreeDiamondTime})
        if (!cooldown->time) cooldown->time = Utility::GetCurrentTime() - std::chrono::years(1);
    // Must come last, since `RepairLastFighter` compares the version the record came with.
    SAVE_VERSION = CURRENT_SAVE_VERSION;
}

void PlayerRecord::RepairLastFighter() {
    // With no list at all, a record still below the current version gets fighter 0 and a current
    // one gets NoFighter. A list that is not exactly one long is reduced to its first entry,
    // raised to at least 0: {4, 7} becomes {4}, {-1, 5} becomes {0} and an empty one becomes {0}.
    // A single entry is left as it is, NoFighter included.
    if (!LastSelectFighters)
        LastSelectFighters = std::vector{SAVE_VERSION < CURRENT_SAVE_VERSION ? 0 : NoFighter};
    else if (LastSelectFighters->size() != 1)
        LastSelectFighters = std::vector{LastSelectFighters->empty() ? 0 : std::max(LastSelectFighters->front(), 0)};
}

void PlayerRecord::RepairModes() {
    // A value without a name is not one of the enum's modes.
    if (EnumName(CurrentGameMode).empty()) CurrentGameMode = GameMode::STORY;
    // `GetDifficulty` indexes this list by mode, so every mode needs an entry. Added ones start as
    // EASY, and stored values outside the enum go back to it.
    ModeDifficult.resize(GameModeCount, GameDifficult::EASY);
    for (GameDifficult& difficulty : ModeDifficult)
        if (unsigned(difficulty) >= unsigned(GameDifficult::NUM)) difficulty = GameDifficult::EASY;
}

void PlayerRecord::RepairStory(int missionCount) {
    // Clamped first, because `FitToStory` uses the progress as a position in the lists. Progress
    // 15 in a game of 12 missions becomes 12, which marks all of them as won.
    StoryModeProgress = std::clamp(StoryModeProgress, 0, missionCount);
    FitToStory(StoryModeCompleteRank, missionCount, StoryModeProgress);
    FitToStory(StoryModePlayTime, missionCount, StoryModeProgress);
}
