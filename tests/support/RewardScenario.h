// A returning player on the screens that give rewards.
#pragma once

#include "data/player/GameData.h"
#include "data/remote/GameRemoteConfig.h"
#include "data/tables/ConfigDataManager.h"
#include "framework/ui/CanvasManager.h"
#include "support/PlayerScenario.h"

class RewardScenario : public PlayerScenario {
protected:
    // Plays up to the main menu, with ads loaded and its offer closed. `remote` is the server's JSON.
    void Start(std::string_view remote = "{}") {
        data.Write("remote_config.json", remote);
        Do("returning; wait 3");
        CanvasManager::PopAllLayer(eUILayer::Popup);
    }
    // Makes the main menu lead to the mode selection, and brings in the versus task.
    void SwitchTournamentOff() {
        GameRemoteConfig::I().IsUnlockTournament = false;
        GameRemoteConfig::I().StartRoutine(ConfigDataManager::LoadingDailyMission());
        Do("wait 0.5");
    }
    // Waits out the countdown and the ad, and closes it.
    void WatchAdThrough() { Do("wait 4.6; tap AdClose; wait 0.2"); }
    void CloseAdEarly() { Do("wait 1.6; tap AdClose; wait 0.2"); }
    void CloseReward() { Do("until Popup/RewardPopup 2; wait 1; back; wait 0.3"); }

    static int Gold() { return GameData::I().GetSoftCurrency(); }
    static int Diamonds() { return GameData::I().GetHardCurrency(); }
};
