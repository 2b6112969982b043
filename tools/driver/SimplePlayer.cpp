/*
 * Plays a fight in short rounds: look at both fighters, set the stick, tap at most one button,
 * then let frames run for a fifth of a second. Looking and tapping take no game time; the input
 * they post is there for the frames that follow. Each round decides afresh from the fighters'
 * present state, so no plan is carried over.
 */
#include "driver/SimplePlayer.h"

#include "battle/BattleManager.h"
#include "battle/fighter/BaseCharacter.h"
#include "driver/Driver.h"
#include "driver/Hands.h"
#include "engine/scene/World.h"
#include "engine/ui/WidgetProbe.h"

namespace {

constexpr double GlanceSeconds = 0.2;
// In world units.
constexpr float PunchingDistance = 24;

// The instance is checked first, so a battle that has gone counts as over and is not asked.
bool IsOver() { return !BattleManager::IsInstanceValid() || BattleManager::I().IsDecided(); }

void Act(BaseCharacter& fighter) {
    const bool isNear = Distance(fighter.Obj().Position(), fighter.Opponent().Obj().Position()) < PunchingDistance;
    const bool isBusy = fighter.stateID() == StateID::UltimateSkillStateID;
    const bool hasUltimate = fighter.KI() >= fighter.currentPowerData().ultimateMoveData.kiCost;
    // The ultimate is fired from a stand.
    Hands::TiltStick(isNear || isBusy || hasUltimate ? Vec2() : fighter.GetOpDirection());
    // During an ultimate the attack button is tapped at whatever distance, even if there is ki for
    // another.
    if (hasUltimate && !isBusy)
        SimplePlayer::Tap("ULTIMATE-Button");
    else if (isNear || isBusy)
        SimplePlayer::Tap("ATK-Button");
}

}  // namespace

void SimplePlayer::Tap(const char* button) {
    for (const Ref<Object>& widget : WidgetProbe::FindAll(button)) {
        if (!WidgetProbe::IsReachable(*widget)) continue;
        Hands::Press(button, WidgetProbe::TouchPoint(*widget));
        Hands::Lift(button);
        return;
    }
}

void SimplePlayer::Fight(Driver& driver, double seconds) {
    const double end = driver.SecondsRun() + seconds;
    while (!IsOver() && driver.SecondsRun() < end) {
        if (World::I().IsSuspended()) Tap("AdClose");
        Act(BattleManager::I().Player());
        // Returns early once the battle is over, so the loop does not act on a battle that has
        // gone.
        driver.WaitUntil(IsOver, GlanceSeconds);
    }
    // Letting go is only posted, so one more frame runs for the game to take it in.
    Hands::TiltStick({});
    driver.Step();
}
