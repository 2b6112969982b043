// The enumerations that the whole game shares. Saved records keep their numbers and analytics their names,
// so neither may change.
#pragma once

// ZENIE is gold. The amount of a CHARACTER is a fighter id, and CUSTOM 1 removes the ads.
enum class RewardType { ZENIE, DIAMOND, CHARACTER, CUSTOM, HPBOOST, DMGBOOST, KIBOOST };

// The route by which a fighter is unlocked.
enum class CurrencyType {
    Invalid = -1,
    ZENIE,
    DIAMOND,
    ADS,
    WIN,
    REAL_MONEY,
    CASINO,
    TOURNAMENT,
    STORY_MAP,
    DAILY_GIFT,
    ADS_02,
    FREE_RANDOM_ADS,
    PERSONAL_HERO_PACK,
    COMING_SOON,
    FUSION,
    NUM
};

enum class GameMode { VERSUS, TOURNAMENT, SURVIVAL, TRAINING, STORY };
enum class GameDifficult { EASY, MEDIUM, HARD, NUM };
enum class BoosterType { POWER, HP, KI, NUM };
enum class FighterUnlockReason { CHEAT = -1, FREE, ZENIE, DIAMOND, ADS, IAP_PACK, IAP_SINGLE, REWARD };
enum class CharacterRarity { Common, Rare, Epic, Legendary, NUM };
enum class RankType { None = -1, A, B, C, D, S, SS, SSS };
enum class SpinType { FreeSpin, DiamondSpin, VideoSpin, ZenniSpin };

inline constexpr int GameModeCount = int(GameMode::STORY) + 1;
inline constexpr int RewardTypeCount = int(RewardType::KIBOOST) + 1;
inline constexpr int RankCount = int(RankType::SSS) + 1;

// In place of a fighter id.
inline constexpr int NoFighter = -1;
