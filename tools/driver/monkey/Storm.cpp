/*
 * Turns the time that the driver has run since the last call into a chance for each kind of gust,
 * so their frequency follows game time and not the number of calls. Gusts act through the driver's
 * commands or straight on the game's singletons. Some of them run frames themselves, and that time
 * counts towards the next call. The watchdog is asked only before a restart.
 */
#include "driver/monkey/Storm.h"

#include "app/GlobalInfo.h"
#include "battle/BattleManager.h"
#include "battle/fighter/BaseCharacter.h"
#include "data/player/GameData.h"
#include "data/tables/ConfigDataManager.h"
#include "driver/Driver.h"
#include "driver/monkey/RemoteSamples.h"
#include "driver/monkey/Watchdog.h"
#include "engine/base/Files.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "framework/ui/CanvasManager.h"
#include "screens/menus/common/Navigation.h"

namespace {

constexpr double Hour = 3600;
// A jump of 25 hours crosses a midnight whatever the time of day, and being listed twice it comes
// up two times in seven. The negative ones set the clock back.
constexpr double ClockJumps[] = {Hour / 3, 3 * Hour, 25 * Hour, 25 * Hour, 200 * Hour, -Hour, -30 * Hour};
constexpr Vec2 WindowSizes[] = {{1280, 720}, {1024, 768}, {1680, 720}, {640, 360}};
constexpr float LongestSuspension = 3;
// That the network or the ads are there after a change.
constexpr float ServiceChance = 0.7f;
constexpr float RemoteValueChance = 0.4f;

constexpr const char* ShortCutModes[] = {"VERSUS", "VERSUS", "STORY", "SURVIVAL", "TRAINING"};

// The instance check has to come first, because the later tests ask the canvas manager for its
// menu.
bool IsAtRestOnMainMenu() {
    if (!CanvasManager::IsInstanceValid() || World::I().IsSuspended() || *GlobalInfo::IsLockInput) return false;
    const Ref<BaseUIMenu> top = CanvasManager::GetCurrentMenu();
    return top && top->UIIdentifier == ScreenIds::UIMenuMain && !Session::I().OnTutorial &&
           GameData::I().IsDoneTutorialInGame();
}

}  // namespace

// Counting starts at the present moment, so the first `Blow` does not take the driver's whole past
// for elapsed time.
Storm::Storm(Driver& driver, const Watchdog& watchdog, uint64_t seed)
    : mDriver(driver), mWatchdog(watchdog), mDice(seed), mLastBlow(driver.SecondsRun()) {}

void Storm::Blow() {
    struct Gust {
        void (Storm::*blow)();
        double meanSecondsApart;
    };
    // After 2 seconds a fight is stirred with a chance of 2 / 4 = 0.5, and a restart comes with 2
    // / 240, under one percent. A long gap can push the chance past 1, but each gust still blows
    // at most once a call. Several may blow in the same call, in this order.
    constexpr Gust Gusts[] = {{&Storm::ChangeService, 20}, {&Storm::JumpClock, 60}, {&Storm::Suspend, 40},
                              {&Storm::Resize, 120},       {&Storm::StirFight, 4},  {&Storm::TakeShortCut, 5},
                              {&Storm::Restart, 240}};
    const double elapsed = mDriver.SecondsRun() - std::exchange(mLastBlow, mDriver.SecondsRun());
    for (const Gust& gust : Gusts)
        if (mDice.Chance(float(elapsed / gust.meanSecondsApart))) (this->*gust.blow)();
}

// Sets a state and does not toggle it, so it may well repeat the one already in force.
void Storm::ChangeService() {
    const bool isThere = mDice.Chance(ServiceChance);
    if (mDice.Chance(0.5f))
        mDriver.Run(isThere ? "network on" : "network off");
    else
        mDriver.Run(isThere ? "ads fill" : "ads none");
}

void Storm::JumpClock() { mDriver.clock.Advance(mDice.Pick(ClockJumps)); }

void Storm::Suspend() {
    mDriver.SetInBackground(true);
    mDriver.Wait(mDice.Range(0.0f, LongestSuspension));
    // The clock jumps while the game is still in the background, so that it meets the new time on
    // its return, as after hours away.
    if (mDice.Chance(0.5f)) JumpClock();
    mDriver.SetInBackground(false);
}

void Storm::Resize() { World::I().SetScreenSize(mDice.Pick(WindowSizes)); }

void Storm::Restart() {
    // A fresh start would hide whatever is stuck.
    if (mWatchdog.IsSuspicious()) return;
    // The new values must be on disk before the restart.
    Files::Replace(GetPlatform().dataFolder / "remote_config.json", DrawRemoteValues(mDice, RemoteValueChance).Dump());
    mDriver.Restart();
    mDriver.Step();
    ++restarts;
}

// Full KI brings ultimates, and a sliver of health a knock-out in the middle of anything.
void Storm::StirFight() {
    constexpr float KiChance = 0.7f;
    if (!Watchdog::IsFightOn() || !GameData::I().IsDoneTutorialInGame()) return;
    BattleManager& battle = BattleManager::I();
    if (mDice.Chance(KiChance)) {
        for (BaseCharacter* fighter : {&battle.Player(), &battle.Npc()}) fighter->SetKI(fighter->maxKI());
    } else if (BaseCharacter& fighter = mDice.Chance(0.5f) ? battle.Player() : battle.Npc(); !fighter.isDead()) {
        // The lower bound of 1 leaves the knock-out itself to the next blow, and a fighter already
        // dead is not touched, as this would give it health again.
        fighter.SetHP(mDice.Range(1, fighter.HP()));
    }
}

void Storm::TakeShortCut() {
    constexpr float BattleChance = 0.7f;
    // Anywhere else a jump would cut across a fight, a popup or a tutorial.
    if (!IsAtRestOnMainMenu()) return;
    if (!mDice.Chance(BattleChance)) {
        GoTo(*CanvasManager::GetCurrentMenu(), ScreenIds::UIMenuGameMode);
        return;
    }
    const int player = mDice.Pick(*ConfigDataManager::availableFighters);
    mDriver.Run(fmt::format("battle {} {} -1", mDice.Pick(ShortCutModes), player));
}
