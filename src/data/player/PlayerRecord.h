// The player's saved record, field by field. The names are the keys of the save file.
#pragma once

#include <array>

#include "data/GameEnums.h"
#include "data/SavedTime.h"
#include "framework/save/SerializableDictionary.h"

// By CharacterRarity.
struct CharacterUpgradeInfo {
    static constexpr int MaxLevel = 30;
    static constexpr std::array RarityStartLevel{1, 5, 10, 15};
    static constexpr std::array RarityZenieCost{1000, 2000, 3000, 5000};
    static constexpr std::array RarityPieceCost{10, 20, 30, 50};
    static constexpr std::array RarityTextColor{Color::Hex(0x62bce8), Color::Hex(0x233671), Color::Hex(0x8500a6),
                                                Color::Hex(0xffeb04)};
};

class CharacterSaveInfo {
public:
    CharacterSaveInfo() = default;
    CharacterSaveInfo(int id, int level, int piece) : _Id(id), _CurrentLevel(level), _CurrentPiece(piece) {}
    void Fields(FieldList& fields);

    int Id() const { return _Id; }
    // 0 is locked.
    int CurrentLevel() const { return _CurrentLevel; }
    int CurrentPiece() const { return _CurrentPiece; }
    void AddPiece(int amount);
    void UsePiece(int amount);
    void LevelUp();

private:
    int _Id = NoFighter;
    int _CurrentLevel = 0;
    int _CurrentPiece = 0;
};

// The period in which watching ads earns packs.
struct AdsPackProgress {
    void Fields(FieldList& fields);

    // A file time.
    int64_t startTime = 0;
    bool started = false;
    bool ended = false;
    // By pack name.
    SerializableDictionary<int> adsWatched;
};

// A reward that the player has won and not yet chosen how to take: its offer pays it, or the next start pays it
// plain. What an ad would multiply it by is for the offer to work out; older saves hold a "Multiple" in each entry,
// which the reader passes over.
struct PendingReward {
    void Fields(FieldList& fields);

    // Unique among the pending ones.
    int Id = 0;
    RewardType Type = RewardType::ZENIE;
    // A fighter's id for CHARACTER.
    int Amount = 0;
    // Analytics hear of the plain reward with these.
    std::string Reason;
    std::string Location;
};

struct PlayerRecord {
    static constexpr int CURRENT_SAVE_VERSION = 4;

    void Fields(FieldList& fields);
    // Brings an older or damaged record up to date, so that nothing in it indexes outside an array.
    void Repair(int missionCount);

    int SAVE_VERSION = CURRENT_SAVE_VERSION;
    int SoftCurrency = 0;
    int HardCurrency = 0;
    int WinRecord = 0;
    int LostRecord = 0;
    // By BoosterType.
    std::vector<int> BoosterNum{0, 0, 0};
    std::vector<CharacterSaveInfo> CharacterProgress;
    // By CharacterRarity.
    std::vector<int> FreeChests{1, 0, 0, 0};
    SavedTime NextFreeChestTime;
    int MatchCount = 0;
    int LastBuySingleFighter = NoFighter;
    // Ads watched, by fighter id.
    SerializableDictionary<int, int> AdsUnlockProgress;
    // Stages won, which is also the index of the next.
    int StoryModeProgress = 0;
    std::vector<uint8_t> StoryModeCompleteRank;
    std::vector<int16_t> StoryModePlayTime;
    int StoryBonusClaimed = 0;
    std::vector<int> UnlockedFighter;
    bool RateStatus = false;
    float SoundVolumeStatus = 0.5f;
    float MusicVolumeStatus = 0.5f;
    bool VibrationStatus = true;
    GameMode CurrentGameMode = GameMode::STORY;
    std::vector<GameDifficult> ModeDifficult = std::vector(GameModeCount, GameDifficult::EASY);
    // Present, with one entry, once repaired.
    std::optional<std::vector<int>> LastSelectFighters;
    bool IsDoneTutorialUI = false;
    bool IsDoneTutorialInGame = false;
    int TutorialStep = 0;
    int SessionNumber = 0;
    // Times taken, by pack name.
    SerializableDictionary<int> PurchaseData;
    SavedTime NextFreeZenieTime;
    SavedTime NextFreeDiamondTime;
    int AdsGiftClaimed = 0;
    SavedTime NextCasinoTime;
    int CasinoSpinTime = 0;
    int CasinoSpecialStepClaim = 0;
    bool LocalPushHeroClaimed = false;
    std::vector<PendingReward> PendingRewards;
    bool IsActiveCommingSoonPopup = false;
    SavedTime SpecialOfferTime;
    AdsPackProgress PromoAdsPackProgress;
    int CounterBattleShowADS = 0;
    int CurrentWatchPackAds = 0;
    bool IsActivePackAds = false;
    int CounterShowPackAdsOffer = 0;

private:
    void RepairLastFighter();
    void RepairModes();
    void RepairStory(int missionCount);
};
