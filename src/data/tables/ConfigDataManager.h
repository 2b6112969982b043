// Loads the keyed tables at start-up and keeps them, with the lists derived from the roster, for the run.
// A table that is missing or broken is logged, and the loading goes no further.
#pragma once

#include <map>

#include "data/tables/ConfigAI.h"
#include "data/tables/ConfigFighter.h"
#include "data/tables/ConfigTables.h"
#include "engine/base/RunLocal.h"
#include "framework/core/Singleton.h"

class ConfigDataManager : public SingletonMono<ConfigDataManager> {
public:
    using FightersByRoute = std::map<CurrencyType, std::vector<const ConfigFighterRecord*>>;

    // Empty until loaded.
    static inline RunLocal<ConfigFighter> configFighter;
    static inline RunLocal<ConfigBattleMap> configBattleMap;
    static inline RunLocal<ConfigDailyMission> configDailyMission;
    static inline RunLocal<ConfigAI> configAI;
    // The ids of the fighters that can appear in battles and draws.
    static inline RunLocal<std::vector<int>> availableFighters;
    // Every route has a list, cheapest first.
    static inline RunLocal<FightersByRoute> fightertypeList;

    // Throws for an id that is not in the roster.
    static const ConfigFighterRecord& Fighter(int id);

    // `callback` runs once every table is loaded; at once if they already are.
    void Init(Action callback);
    bool InitDone() const { return mInitDone; }

    // Regroups `fightertypeList` after prices have changed.
    static void UpdateCharacterType();
    // Swaps in the daily tasks that suit the tournament switch.
    static Routine LoadingDailyMission();

private:
    Routine ProgressLoadConfig(Action callback);
    static void UpdateFighterConfig();

    bool mInitDone = false;
};
