// A returning player in the menus, with ads that start at once.
#pragma once

#include <fmt/core.h>

#include "data/player/GameData.h"
#include "engine/ui/WidgetProbe.h"
#include "framework/ui/CanvasManager.h"
#include "support/PlayerScenario.h"

class MenuScenario : public PlayerScenario {
protected:
    static GameData& Player() { return GameData::I(); }

    // Stops on the main menu, with the first visit's pack offer closed. `remote` is further members of the JSON object.
    void Begin(std::string_view remote = {}) {
        data.Write("remote_config.json",
                   fmt::format(R"({{"ads_time_counter": "false;0"{}{}}})", remote.empty() ? "" : ", ", remote));
        Do("returning");
        CanvasManager::PopAllLayer(eUILayer::Popup);
    }
    void WatchAdOf(std::string_view button) { Do(fmt::format("tap {}; wait 3.3; tap AdClose; wait 2", button)); }
    static void Unlock(int fighterId) { Player().UnlockFighter(fighterId, FighterUnlockReason::CHEAT, "test"); }
    static bool IsShowing(std::string_view path) { return !WidgetProbe::FindAll(path).empty(); }
};
