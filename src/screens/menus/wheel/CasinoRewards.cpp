/*
 * Draws sectors by weight and turns them into prizes. RandomReward applies the remote chances,
 * rolls below TotalChance and lets SectorAt walk the current table; Spin10X does this ten times
 * and then caps the repeats. The tables share their sector numbering, so a spent prize is replaced
 * by the CurrencyTable entry of the same index. ChangeReward leaves the chance alone, so the
 * replacement is as likely as the prize it follows.
 */
#include "screens/menus/wheel/CasinoRewards.h"

#include <algorithm>

#include "data/Saturate.h"
#include "data/packs/GameIAP.h"
#include "data/player/GameData.h"
#include "data/remote/GameRemoteConfig.h"
#include "engine/base/Random.h"
#include "framework/ads/AdsManager.h"

namespace {

using enum RewardType;

constexpr int RemoveAds = 1;
constexpr int FreeRandomCharacterID = 19;

// The chances add up to TotalChance. The CUSTOM prize has 0, so it is shown on the wheel but not
// drawn unless the remote rates give it a chance.
constexpr CasinoRewards::Table TableWithFighter(int id) {
    return {{{DIAMOND, 15, 2000},
             {ZENIE, 20, 33000},
             {CUSTOM, RemoveAds, 0},
             {ZENIE, 50, 2900},
             {ZENIE, 100, 1000},
             {DIAMOND, 5, 15000},
             {CHARACTER, id, 100},
             {ZENIE, 10, 46000}}};
}

constexpr CasinoRewards::Table CurrencyTable{{{DIAMOND, 15, 2000},
                                              {ZENIE, 20, 33000},
                                              {DIAMOND, 100, 50},
                                              {ZENIE, 50, 2000},
                                              {ZENIE, 100, 1000},
                                              {DIAMOND, 5, 15000},
                                              {DIAMOND, 50, 500},
                                              {ZENIE, 10, 46000}}};

// From the best prize down: what exceeds a sector's cap becomes the next sector of the list.
struct Limit {
    int sector, cap;
};
using Limits = std::array<Limit, 4>;
constexpr Limits DiamondLimit{{{2, 1}, {6, 1}, {0, 2}, {5, 99}}};
constexpr Limits GoldLimit{{{4, 1}, {3, 2}, {1, 4}, {7, 99}}};

// Each pass may add to the next sector of the list, whose own pass then counts the newcomers too.
// Under GoldLimit, sectors 4, 4, 3, 4 become 4, 3, 3, 3 and then 4, 3, 3, 1. The last entry has
// nothing to fall to, so its cap is not applied.
void Apply(const Limits& limits, CasinoRewards::TenSectors& sectors) {
    for (size_t i = 0; i + 1 < limits.size(); ++i) {
        int count = 0;
        for (int& sector : sectors)
            if (sector == limits[i].sector && ++count > limits[i].cap) sector = limits[i + 1].sector;
    }
}

}  // namespace

int CasinoRewardConfig::amount() const {
    const GameIAP& packs = GameIAP::I();
    // A perk doubles only its own currency, and not while IsRemoveAdsOffer holds. For the other
    // types originAmount is an ID or a marker, which must stay as it is.
    const bool hasPerk = (type == ZENIE && packs.IsDoubleGold()) || (type == DIAMOND && packs.IsDoubleDiamond());
    return hasPerk && !packs.IsRemoveAdsOffer() ? SaturatedProduct(originAmount, 2) : originAmount;
}

bool CasinoRewardConfig::IsSpent() const {
    if (type == CHARACTER) return GameData::I().IsUnlockedFighter(originAmount);
    return type == CUSTOM && originAmount == RemoveAds && AdsManager::I().IsAdsRemoved();
}

void CasinoRewardConfig::ChangeReward(RewardType newType, int newAmount) {
    type = newType;
    originAmount = newAmount;
}

RunLocal<CasinoRewards::Table> CasinoRewards::sCharacterCasino(TableWithFighter(RewardCharacterID));
RunLocal<CasinoRewards::Table> CasinoRewards::sCharacterFreeRandom(TableWithFighter(FreeRandomCharacterID));
RunLocal<CasinoRewards::Table> CasinoRewards::sCurrencyCasino(CurrencyTable);

void CasinoRewards::ReplaceSpentRewards() {
    Table& table = CurrentRewards();
    for (int sector = 0; sector < SectorCount; ++sector)
        if (table[sector].IsSpent())
            table[sector].ChangeReward(CurrencyTable[sector].type, CurrencyTable[sector].originAmount);
    *sOnlyCurrencies = std::ranges::all_of(table, &CasinoRewardConfig::IsCurrency);
}

std::vector<CasinoRewardConfig> CasinoRewards::PrizesOf(std::span<const int> sectors) {
    // A copy, so that asking for the prizes leaves the wheel as it is. With the fighter still in
    // sector 6, the sectors 6, 6 give the fighter and then 50 diamonds.
    Table table = CurrentRewards();
    std::vector<CasinoRewardConfig> prizes;
    for (const int sector : sectors) {
        prizes.push_back(table[sector]);
        if (!table[sector].IsCurrency())
            table[sector].ChangeReward(CurrencyTable[sector].type, CurrencyTable[sector].originAmount);
    }
    return prizes;
}

void CasinoRewards::UpdatePercentage(std::span<const int> newRates) {
    // A shorter list leaves the remaining chances unchanged, and one longer than the table makes
    // at() throw.
    for (size_t sector = 0; sector < newRates.size(); ++sector) sCharacterCasino->at(sector).chance = newRates[sector];
}

// In the fighter's table a roll of 36000 drops to 34000 and then to 1000, passes sector 2 with its
// chance of 0, and is below 2900, so it lands on sector 3.
int CasinoRewards::SectorAt(const Table& table, int roll) {
    for (int sector = 0; sector < SectorCount; ++sector) {
        if (roll < table[sector].chance) return sector;
        roll -= table[sector].chance;
    }
    return SectorCount - 1;
}

int CasinoRewards::Draw(const Table& table) { return SectorAt(table, Random::Range(0, TotalChance)); }

int CasinoRewards::RandomReward() {
    // The rates reach only the character table, so they no longer matter once the currency table
    // is on the wheel.
    if (const auto& rates = GameRemoteConfig::I().CasinoRate) UpdatePercentage(*rates);
    return Draw(CurrentRewards());
}

CasinoRewards::TenSectors CasinoRewards::Spin10X() {
    TenSectors sectors;
    std::ranges::generate(sectors, RandomReward);
    return Capped(sectors);
}

// The two lists share no sector, so neither pass disturbs the other's counts.
CasinoRewards::TenSectors CasinoRewards::Capped(TenSectors sectors) {
    Apply(DiamondLimit, sectors);
    Apply(GoldLimit, sectors);
    return sectors;
}
