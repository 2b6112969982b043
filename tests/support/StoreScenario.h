// A scenario among the shop and the offers, for a returning player with nothing to spend.
#pragma once

#include "data/player/GameData.h"
#include "support/PlayerScenario.h"

class StoreScenario : public PlayerScenario {
protected:
    static constexpr int Hour = 3600;

    void StartWithRemote(std::string_view json) {
        data.Write("remote_config.json", json);
        Do("returning");
    }
    // Taps, and lets whatever that opens come to rest.
    void Tap(const std::string& name) { Do("tap " + name + "; wait 0.5"); }
    // Through the countdown and the whole video, until the next one has loaded.
    void Watch(const std::string& button) { Do("tap " + button + "; wait 4.5; tap AdClose; wait 2"); }
    void WatchAndSkip(const std::string& button) { Do("tap " + button + "; wait 1.5; tap AdClose; wait 3"); }
    void CloseReward() { Do("until Popup/RewardPopup 5; wait 1; tap CloseButton; wait 2"); }
    void Skip(int seconds) { Do("clock " + std::to_string(seconds) + "; wait 2.5"); }

    static int Gold() { return GameData::I().GetSoftCurrency(); }
    static int Diamonds() { return GameData::I().GetHardCurrency(); }
    static bool Owns(int fighterId) { return GameData::I().IsUnlockedFighter(fighterId); }
};
