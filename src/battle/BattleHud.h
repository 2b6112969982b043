// What a battle tells its screen. The screen "BattleMenu" implements this; as it stands it is a HUD that shows
// nothing, so a battle also runs without one. P1 is the player's side, on the left.
#pragma once

#include "battle/BattleInformation.h"

class BattleHud {
public:
    using Team = BattleInformation::Team;

    // The running battle's.
    static BattleHud& Current();

    virtual ~BattleHud() = default;

    // Health from 0 to 1.
    virtual void SetHPP1(float /*amount*/) {}
    virtual void SetHPP2(float /*amount*/) {}
    virtual void SetKIP1(float /*ki*/, float /*maxKi*/) {}
    virtual void SetKIP2(float /*ki*/, float /*maxKi*/) {}
    virtual void ChangeCharacterP1(const Team&, int /*beginIndex*/) {}
    virtual void ChangeCharacterP2(const Team&, int /*beginIndex*/) {}
    virtual void NotifyAssistP1(int /*fighterId*/) {}
    virtual void NotifyAssistP2(int /*fighterId*/) {}
    virtual bool IsAssistReadyP1() const { return true; }
    virtual bool IsAssistReadyP2() const { return true; }

    // `left` when the player landed the hit.
    virtual void OnHitCount(bool /*left*/) {}
    virtual void ForceHideHitCounts() {}
    virtual void Startx2DamageNotice() {}
    virtual void UpdateNewNPC() {}
    virtual void ShowPauseButton() {}
    // Plays the fight-start effect and then calls back.
    virtual void ExcuteReadyFX(Action callback) { callback(); }
    virtual void ActEndFight(bool /*isPlayerWin*/) {}

    // A shot or an ultimate was refused; true for the player's.
    Event<bool> eventNotEnougtKI;
};
