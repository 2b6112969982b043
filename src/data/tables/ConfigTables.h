// The small tables: arenas, daily tasks and gifts, game modes, and what watching ads buys.
#pragma once

#include <string>

#include "data/RewardData.h"
#include "data/tables/BNDataTable.h"

struct ConfigBattleMapRecord {
    void Fields(FieldList& fields);

    int id = 0;
    std::string name;
    // The arena's template, below Map/.
    std::string prefab;
};

using ConfigBattleMap = BNDataTable<ConfigBattleMapRecord>;

struct ConfigDailyMissionRecord {
    void Fields(FieldList& fields);

    int id = 0;
    std::string desciption;
    int target = 0;
    RewardData reward_info;
};

using ConfigDailyMission = BNDataTable<ConfigDailyMissionRecord>;

struct ConfigGameMode {
    void Fields(FieldList& fields);

    std::string Description;
    // By difficulty; empty for a mode that pays nothing of its own.
    std::vector<RewardData> Rewards;
};

struct ConfigDailyReward {
    void Fields(FieldList& fields);

    std::vector<RewardData> OriginReward;
    // Given instead when the day's gift is a fighter that the player has.
    std::vector<RewardData> AlternativeReward;
};

struct ConfigAdsPackIAPRecord {
    void Fields(FieldList& fields);

    std::string PackageName;
    // Rewarded ads that buy the pack.
    int PriceADS = 0;
};

struct ConfigAdsPackIAP {
    void Fields(FieldList& fields) { fields.Add("Data", Data); }
    // Null for a pack that ads cannot buy.
    const ConfigAdsPackIAPRecord* Find(std::string_view packName) const;

    std::vector<ConfigAdsPackIAPRecord> Data;
};

struct ConfigCoinAdsItem {
    void Fields(FieldList& fields);

    std::string Content;
    int Amount = 0;
};

// Row k is what the tile pays for its (k + 1)th ad of the day.
struct ConfigCoinAds {
    void Fields(FieldList& fields) { fields.Add("Data", Data); }

    std::vector<ConfigCoinAdsItem> Data;
};

using ConfigDiamondAdsItem = ConfigCoinAdsItem;
using ConfigDiamondAds = ConfigCoinAds;
