/*
 * Lists the stored fields of the small tables and checks the lengths of lists that are indexed
 * together.
 */
#include "data/tables/ConfigTables.h"

void ConfigBattleMapRecord::Fields(FieldList& fields) {
    fields.Add("id", id);
    fields.Add("name", name);
    fields.Required("prefab", prefab);
}

void ConfigDailyMissionRecord::Fields(FieldList& fields) {
    fields.Add("id", id);
    fields.Add("desciption", desciption);
    fields.Add("target", target);
    fields.Add("reward_info", reward_info);
}

void ConfigGameMode::Fields(FieldList& fields) {
    fields.Add("Description", Description);
    fields.Add("Rewards", Rewards);
    // Either no rewards or exactly one for each difficulty, so a list that is not empty can be
    // indexed by any difficulty below NUM.
    fields.Check(Rewards.empty() || Rewards.size() == size_t(GameDifficult::NUM), "one reward for each difficulty");
}

void ConfigDailyReward::Fields(FieldList& fields) {
    fields.Required("OriginReward", OriginReward);
    fields.Add("AlternativeReward", AlternativeReward);
    // Comes after both lists are read, since it compares them; one day index then fits either
    // list.
    fields.Check(OriginReward.size() == AlternativeReward.size(), "one alternative for each gift");
}

void ConfigAdsPackIAPRecord::Fields(FieldList& fields) {
    fields.Add("PackageName", PackageName);
    fields.Add("PriceADS", PriceADS);
}

void ConfigCoinAdsItem::Fields(FieldList& fields) {
    fields.Add("Content", Content);
    fields.Add("Amount", Amount);
}

// Compares the whole name and returns the first match. The pointer leads into `Data` and lasts
// until that list changes.
const ConfigAdsPackIAPRecord* ConfigAdsPackIAP::Find(std::string_view packName) const {
    const auto row = std::ranges::find(Data, packName, &ConfigAdsPackIAPRecord::PackageName);
    return row == Data.end() ? nullptr : &*row;
}
