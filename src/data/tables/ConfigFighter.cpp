#include "data/tables/ConfigFighter.h"

#include "app/GameConfig.h"
#include "app/GlobalInfo.h"
#include "data/Saturate.h"
#include "engine/assets/PlainMembers.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "framework/core/Utility.h"

namespace {

// A sort key is its group's number times this, plus the row's place within the group.
constexpr int64_t SortGroupStep = 10'000'000;
constexpr int64_t SortPriceStep = 1000;
// By RankType, so that the order is D, C, B, A, S, SS, SSS.
constexpr std::array DefaultRankWeights{3, 2, 1, 0, 4, 5, 6};

// These keep the weakest fighter's bars from being empty, and the KI bar from being full.
constexpr double StatFloorFactor = 0.85;
constexpr int KiHeadroom = 50;

struct RouteLook {
    CurrencyType route;
    // Into GlobalInfo::HeroBackgroundColor.
    int tint;
    int sortGroup;
};

constexpr RouteLook FreeLook{CurrencyType::ZENIE, 0, 0};
constexpr RouteLook RouteLooks[]{
    {CurrencyType::ADS, 3, 1},
    {CurrencyType::FREE_RANDOM_ADS, 3, 2},
    {CurrencyType::CASINO, 3, 3},
    {CurrencyType::ADS_02, 3, 3},
    {CurrencyType::WIN, 0, 5},
    {CurrencyType::TOURNAMENT, 0, 5},
    {CurrencyType::STORY_MAP, 0, 6},
    {CurrencyType::DAILY_GIFT, 1, 7},
    {CurrencyType::ZENIE, 1, 8},
    {CurrencyType::DIAMOND, 2, 9},
    {CurrencyType::PERSONAL_HERO_PACK, 4, 10},
    {CurrencyType::REAL_MONEY, 4, 11},
    {CurrencyType::COMING_SOON, 4, 12},
    {CurrencyType::FUSION, 4, 12},
};

// The part of a level asset that the menus show. The rest belongs to the battle.
struct BaseStats {
    void Fields(FieldList& fields) {
        fields.Add("maxHP", maxHP);
        fields.Add("TotalDamage", TotalDamage);
        fields.Add("maxKI", maxKI);
        fields.Add("isFemale", isFemale);
    }

    int maxHP = 0;
    int TotalDamage = 0;
    float maxKI = 0;
    bool isFemale = false;
};

}  // namespace

void ConfigFighterRecord::Fields(FieldList& fields) {
    fields.Add("id", id);
    fields.Add("name", name);
    fields.Add("avatar", avatar);
    fields.Add("avatar_full", avatar_full);
    fields.Add("level_data", level_data);
    fields.Check(!level_data.empty(), "a fighter needs a level asset");
    fields.Add("unlock_price", unlock_price);
    fields.Add("price_type", price_type);
    fields.Add("rank", rank);
    fields.Add("isEventNoel", isEventNoel);
}

std::vector<std::string> ConfigFighterRecord::GetLevelData() const { return Utility::Split(level_data, ','); }

void ConfigFighterRecord::UpdateStat() {
    const std::string path = fmt::format(GameConfig::FIGHTER_CONFIG_PATH, GetLevelData().front());
    // Composing every fighter's moves as well would take a third of the start-up.
    constexpr std::array<std::string_view, 4> Keys{"maxHP", "maxKI", "TotalDamage", "isFemale"};
    BaseStats stats;
    try {
        ReadValue(stats, ComposePlainMembers(path, Keys), ReadContext(path + ".json", Reading::StoredRecord));
    } catch (const AssetError& error) {
        // The stats ship with the fighter; a row that names none is only the table's.
        if (Resources::Exists(path)) throw ContentError::Damaged(path + ".json", error.what());
        Log::Error("[ConfigFighter] {} has no stats: {}", name, error.what());
    }
    ConfigHp = stats.maxHP;
    ConfigDmg = stats.TotalDamage;
    ConfigKi = RoundToInt(stats.maxKI);
    ConfigSex = stats.isFemale;
}

void ConfigFighterRecord::UpdateUIInfo(int index) {
    const RouteLook* look = IsFree() ? &FreeLook : std::ranges::find(RouteLooks, price_type, &RouteLook::route);
    if (!IsFree() && look == std::end(RouteLooks)) return;
    BackgroundColor = GlobalInfo::I().HeroBackgroundColor[look->tint];
    SortPriority = Saturate(look->sortGroup * SortGroupStep + unlock_price * SortPriceStep + index);
}

void ConfigFighterRecord::UpdateUIInfoRank(int index, std::span<const int> rankWeights) {
    if (rankWeights.empty()) rankWeights = DefaultRankWeights;
    if (size_t(rank) < rankWeights.size())
        SortPriorityRank = Saturate(rankWeights[size_t(rank)] * SortGroupStep + index);
}

void ConfigFighter::UpdateGlobalStat() {
    if (records.empty()) return;
    for (int i = 0; i < Count(); ++i) {
        records[i].UpdateStat();
        records[i].UpdateUIInfo(i);
        records[i].UpdateUIInfoRank(i);
    }
    const auto bounds = [this](int ConfigFighterRecord::*stat) {
        const auto [least, most] = std::ranges::minmax_element(records, {}, stat);
        return std::pair((*least).*stat, (*most).*stat);
    };
    std::tie(MinHp, MaxHp) = bounds(&ConfigFighterRecord::ConfigHp);
    std::tie(MinDmg, MaxDmg) = bounds(&ConfigFighterRecord::ConfigDmg);
    std::tie(MinKi, MaxKi) = bounds(&ConfigFighterRecord::ConfigKi);
    MinHp = RoundToInt(MinHp * StatFloorFactor);
    MinDmg = RoundToInt(MinDmg * StatFloorFactor);
    DeltaHp = MaxHp - MinHp;
    DeltaDmg = MaxDmg - MinDmg;
    DeltaKi = MaxKi - MinKi + KiHeadroom;
}
