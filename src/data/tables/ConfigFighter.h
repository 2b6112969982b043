// The roster: one row a fighter, with its unlock route, and the figures that the menus derive from the rows.
#pragma once

#include <span>
#include <string>

#include "data/GameEnums.h"
#include "data/tables/BNDataTable.h"
#include "engine/draw/Sprite.h"

struct ConfigFighterRecord {
    void Fields(FieldList& fields);

    bool IsValid() const { return price_type != CurrencyType::Invalid && !isEventNoel; }
    bool IsFree() const { return price_type == CurrencyType::ZENIE && unlock_price == 0; }
    // The names of the fighter's level assets, the base level first.
    std::vector<std::string> GetLevelData() const;

    // Reads the stats from the base level asset, so that the menus and the battle cannot disagree.
    void UpdateStat();
    // `index` is the row's place in the table, which breaks ties.
    void UpdateUIInfo(int index);
    void UpdateUIInfoRank(int index, std::span<const int> rankWeights = {});

    int id = 0;
    std::string name;
    Sprite avatar;
    Sprite avatar_full;
    std::string level_data;
    // In the route's unit: gold, diamonds, ads watched, stages won.
    int unlock_price = 0;
    CurrencyType price_type = CurrencyType::ZENIE;
    RankType rank = RankType::None;
    bool isEventNoel = false;

    Color BackgroundColor;
    int SortPriority = 0;
    int SortPriorityRank = 0;
    int ConfigHp = 0;
    int ConfigDmg = 0;
    int ConfigKi = 0;
    // True for a female fighter.
    bool ConfigSex = false;
};

struct ConfigFighter : BNDataTable<ConfigFighterRecord> {
    // Derives every row's figures, and the bounds below.
    void UpdateGlobalStat();

    // What the stat bars scale against: a bar is (stat - Min) / Delta full.
    int MinHp = 0, MaxHp = 0, DeltaHp = 0;
    int MinDmg = 0, MaxDmg = 0, DeltaDmg = 0;
    int MinKi = 0, MaxKi = 0, DeltaKi = 0;
};
