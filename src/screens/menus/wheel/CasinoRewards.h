// The lucky wheel's prize tables and the draws from them. A prize that the player can no longer use is replaced
// by a currency for the rest of the run.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "data/GameEnums.h"
#include "engine/base/RunLocal.h"

struct CasinoRewardConfig {
    // What to show and to grant: doubled under the currency's permanent perk.
    int amount() const;
    bool IsCurrency() const { return type == RewardType::ZENIE || type == RewardType::DIAMOND; }
    // The fighter is owned, or the ads are removed already.
    bool IsSpent() const;
    void ChangeReward(RewardType newType, int newAmount);

    RewardType type = RewardType::ZENIE;
    int originAmount = 0;
    // In parts of `CasinoRewards::TotalChance`.
    int chance = 0;
};

class CasinoRewards {
public:
    static constexpr int SectorCount = 8;
    static constexpr int TenSpinCount = 10;
    static constexpr int TotalChance = 100000;
    static constexpr int RewardCharacterID = 5;

    // By sector.
    using Table = std::array<CasinoRewardConfig, SectorCount>;
    using TenSectors = std::array<int, TenSpinCount>;

    static RunLocal<Table> sCharacterCasino, sCurrencyCasino;
    // Not on the wheel: the gift for an ad on the random-fighter route.
    static RunLocal<Table> sCharacterFreeRandom;

    // The table on the wheel: the character table, until it holds only currencies.
    static Table& CurrentRewards() { return *sOnlyCurrencies ? *sCurrencyCasino : *sCharacterCasino; }
    static void ReplaceSpentRewards();
    // The prizes that the sectors give in turn, each that is not a currency replaced as its grant replaces it.
    static std::vector<CasinoRewardConfig> PrizesOf(std::span<const int> sectors);
    // Rewrites the chances of the character table.
    static void UpdatePercentage(std::span<const int> newRates);

    // The sector that a roll below `TotalChance` falls on; the last when the chances do not reach that far.
    static int SectorAt(const Table& table, int roll);
    static int Draw(const Table& table);
    // A sector of the wheel, by the remote chances if there are any.
    static int RandomReward();
    static TenSectors Spin10X();
    // Turns the later repeats of the better prizes into lesser ones.
    static TenSectors Capped(TenSectors sectors);

private:
    static inline RunLocal<bool> sOnlyCurrencies;
};
