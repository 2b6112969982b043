#include "data/tables/ConfigDataManager.h"

#include "data/modes/DailyTaskManager.h"
#include "data/remote/GameRemoteConfig.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"

REGISTER_COMPONENT(ConfigDataManager);

namespace {

constexpr const char* FighterTable = "DataTable/ConfigFighter_Android";
constexpr const char* FighterTableWithoutPacks = "DataTable/ConfigFighterCN";
constexpr const char* ArenaTable = "DataTable/ConfigBattleMap";
constexpr const char* DailyMissionTable = "DataTable/ConfigDailyMission";
constexpr const char* DailyMissionTableWithTournament = "DataTable/ConfigDailyMissionNew";
constexpr const char* AITable = "DataTable/ConfigAI";

// On failure the table stays as it was. A shipped table that is there but damaged ends the run instead, as the
// start would wait for it for ever.
template <class Table>
bool LoadTable(RunLocal<Table>& table, const char* path) {
    try {
        *table = Resources::Load<Table>(path);
        return true;
    } catch (const ContentError&) {
        throw;
    } catch (const AssetError& error) {
        Log::Error("[ConfigDataManager] Cannot load {}: {}", path, error.what());
        return false;
    }
}

void GroupByRoute(bool withEventFighters) {
    ConfigDataManager::FightersByRoute routes;
    for (int route = 0; route <= int(CurrencyType::NUM); ++route) routes[CurrencyType(route)];
    for (const ConfigFighterRecord& row : ConfigDataManager::configFighter->records) {
        if (row.price_type == CurrencyType::Invalid || row.price_type == CurrencyType::PERSONAL_HERO_PACK) continue;
        if (row.IsValid() || withEventFighters) routes[row.price_type].push_back(&row);
    }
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
    mInitDone = mInitDone || (UpdateFighterConfig() && LoadTable(configBattleMap, ArenaTable) &&
                              LoadTable(configDailyMission, DailyMissionTable) && LoadTable(configAI, AITable));
    if (mInitDone && callback) callback();
}

bool ConfigDataManager::UpdateFighterConfig() {
    if (!LoadTable(configFighter, GameRemoteConfig::I().ShowGameIAP ? FighterTable : FighterTableWithoutPacks))
        return false;
    configFighter->UpdateGlobalStat();
    GroupByRoute(false);
    availableFighters->clear();
    for (const ConfigFighterRecord& row : configFighter->records)
        if (row.IsValid() && row.price_type != CurrencyType::COMING_SOON) availableFighters->push_back(row.id);
    return true;
}

void ConfigDataManager::UpdateCharacterType() { GroupByRoute(true); }

Routine ConfigDataManager::LoadingDailyMission() {
    co_await EndOfFrame();
    LoadTable(configDailyMission,
              GameRemoteConfig::I().IsUnlockTournament ? DailyMissionTableWithTournament : DailyMissionTable);
    DailyTaskManager::EventOnDailyMissionUpdated.Raise();
}
