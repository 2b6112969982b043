// A test of the rules below the screens: the real first scene and tables, with stand-ins for the screens that the
// rules open. A stand-in remembers what it was opened with.
#pragma once

#include "app/ScreenRoles.h"
#include "data/RewardData.h"
#include "framework/ui/BaseUIMenu.h"
#include "support/ScenarioTest.h"

class StandInScreen : public BaseUIMenu, public RewardOffer, public FighterPanels {
public:
    void Init(const ScreenParams& initParams) override;
    using RewardOffer::SetReward;
    void SetReward(RewardType type, int amount, int multiplier) override {
        offered = {type, amount};
        offeredMultiplier = multiplier;
    }
    void ShowFighterPanels(bool show) override { panelsShown = show; }

    ScreenParams params;
    RewardData offered;
    int offeredMultiplier = 0;
    bool panelsShown = true;
};

class GameTest : public ScenarioTest, public Tracked {
protected:
    static constexpr int Hour = 3600;
    static constexpr int Day = 24 * Hour;

    GameTest();

    // Starts the game, quitting it first if it runs, and plays until the remote values are in and ads are loaded.
    void Start();
    void StartWithRemote(std::string_view json);
    // Moves the wall clock only.
    void Skip(int seconds) { Game().clock.Advance(seconds); }
    // Watches the ad that is opening to its end.
    void FinishAd();

    // The topmost open screen with the identifier, if any.
    static Ref<StandInScreen> Screen(std::string_view identifier);
    // What the topmost reward popup shows.
    static RewardData ShownReward();
    bool Logged(std::string_view part) const { return mLog.find(part) != mLog.npos; }

private:
    std::string mLog;
};
