/*
 * Loads the tables into run-wide statics and derives two lists from the roster: the fighters by
 * route and the ids available for play. `Init` starts a routine that loads everything once and
 * then runs the callback. The route lists point into the roster's rows, so each load of the roster
 * has to be followed by a regrouping, which `UpdateFighterConfig` does.
 */
#include "data/tables/ConfigDataManager.h"

#include "data/modes/DailyTaskManager.h"
#include "data/remote/GameRemoteConfig.h"
#include "engine/assets/Resources.h"

REGISTER_COMPONENT(ConfigDataManager);

namespace {

constexpr const char* FighterTable = "DataTable/ConfigFighter_Android";
constexpr const char* FighterTableWithoutPacks = "DataTable/ConfigFighterCN";
constexpr const char* ArenaTable = "DataTable/ConfigBattleMap";
constexpr const char* DailyMissionTable = "DataTable/ConfigDailyMission";
constexpr const char* DailyMissionTableWithTournament = "DataTable/ConfigDailyMissionNew";
constexpr const char* AITable = "DataTable/ConfigAI";

// The tables ship with the game, so one that is missing or damaged ends the run: the start would wait for it for
// ever.
template <class Table>
void LoadTable(RunLocal<Table>& table, const char* path) {
    if (!Resources::Exists(path)) throw ContentError::Missing(std::string(path) + ".json");
    *table = Resources::Load<Table>(path);
}

void GroupByRoute(bool withEventFighters) {
    ConfigDataManager::FightersByRoute routes;
    // Creates a list for every route up front, so a route without fighters is empty rather than
    // absent.
    for (int route = 0; route <= int(CurrencyType::NUM); ++route) routes[CurrencyType(route)];
    for (const ConfigFighterRecord& row : ConfigDataManager::configFighter->records) {
        if (row.price_type == CurrencyType::Invalid || row.price_type == CurrencyType::PERSONAL_HERO_PACK) continue;
        // Invalid rows are already gone, so `IsValid` now turns away event fighters alone.
        if (row.IsValid() || withEventFighters) routes[row.price_type].push_back(&row);
    }
    // Stable, so equal prices keep table order: rows priced 500, 300, 500 come out as second,
    // first, third.
    for (auto& [route, fighters] : routes) std::ranges::stable_sort(fighters, {}, &ConfigFighterRecord::unlock_price);
    *ConfigDataManager::fightertypeList = std::move(routes);
}

}  // namespace

const ConfigFighterRecord& ConfigDataManager::Fighter(int id) {
    const ConfigFighterRecord* row = configFighter->GetRecord(id);
    if (!row) throw std::out_of_range(fmt::format("there is no fighter {}", id));
    return *row;
}

void ConfigDataManager::Init(Action callback) { StartRoutine(ProgressLoadConfig(std::move(callback))); }

Routine ConfigDataManager::ProgressLoadConfig(Action callback) {
    // The splash screen gets a frame first.
    if (!mInitDone) co_await NextFrame();
    // Asked again because two calls to `Init` may both wait for the frame. The first to resume
    // loads, and the other just runs its callback.
    if (!mInitDone) {
        UpdateFighterConfig();
        LoadTable(configBattleMap, ArenaTable);
        LoadTable(configDailyMission, DailyMissionTable);
        LoadTable(configAI, AITable);
        // Set last, so a load that throws never counts as done.
        mInitDone = true;
    }
    if (callback) callback();
}

void ConfigDataManager::UpdateFighterConfig() {
    LoadTable(configFighter, GameRemoteConfig::I().ShowGameIAP ? FighterTable : FighterTableWithoutPacks);
    configFighter->UpdateGlobalStat();
    GroupByRoute(false);
    availableFighters->clear();
    // Fighters of the personal hero pack are included here, although the route lists leave them
    // out.
    for (const ConfigFighterRecord& row : configFighter->records)
        if (row.IsValid() && row.price_type != CurrencyType::COMING_SOON) availableFighters->push_back(row.id);
}

void ConfigDataManager::UpdateCharacterType() { GroupByRoute(true); }

Routine ConfigDataManager::LoadingDailyMission() {
    co_await EndOfFrame();
    LoadTable(configDailyMission,
              GameRemoteConfig::I().IsUnlockTournament ? DailyMissionTableWithTournament : DailyMissionTable);
    // Raised after the swap, so listeners already see the new rows.
    DailyTaskManager::EventOnDailyMissionUpdated.Raise();
}
