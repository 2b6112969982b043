// The computer's variants of the states. They act as the player's do, but ask `AIControl` what comes next.
#pragma once

#include "battle/ai/AIControl.h"
#include "battle/states/AttackStates.h"
#include "battle/states/GuardStates.h"
#include "battle/states/HitStates.h"
#include "battle/states/MovementStates.h"
#include "battle/states/UltimateState.h"

// Gives any player state access to the computer's thinking. The inherited constructors let a
// variant be built just like the state it extends, so a variant needs to override only the steps
// where the computer decides differently.
template <class PlayerState>
class NpcState : public PlayerState {
public:
    using PlayerState::PlayerState;

protected:
    // The base depends on a template parameter, so `this->` and `template` are required for this
    // to compile. The component is looked up on the state's own fighter at each call.
    AIControl& Ai() const { return *this->mParent.template GetComponent<AIControl>(); }
};

class NPCIdleState : public NpcState<CharacterIdleState> {
public:
    using NpcState::NpcState;
    void CheckNextState() override { Ai().IdleStateThinking(); }
};

// Walks toward the opponent, with a jump now and then.
class NPCMoveState : public NpcState<CharacterMoveState> {
public:
    using NpcState::NpcState;
    void ExcuseState() override;
    // The answer is kept for `ExcuseState` to walk with, and is handed back as the current
    // direction at the next check.
    void CheckNextState() override { mMoveDirection = Ai().MoveStateThinking(mMoveDirection); }

private:
    // Starts at 0, which is no direction, until the first check has answered.
    float mMoveDirection = 0;
};

class NPCAtkComboState : public NpcState<CharacterAtkComboState> {
public:
    using NpcState::NpcState;
    void CheckNextState() override;
};

class NPCChargeEnergyState : public NpcState<CharacterChargeEnergyState> {
public:
    using NpcState::NpcState;
    void CheckNextState() override { Ai().ChargeEnergyStateThinking(mIsMaxKi); }
};

class NPCNormalSkillState : public NpcState<CharacterNormalSkillState> {
public:
    using NpcState::NpcState;
    void CheckNextState() override;

private:
    void ResetSkill();
};

class NPCSuperSkillState : public NpcState<CharacterSuperSkillState> {
public:
    using NpcState::NpcState;
    void CheckNextState() override;

private:
    // Ending the skill by this path drops the task as well, so that idle thinking starts afresh.
    void EndState() override { Ai().EndCurrentTask(); }
};

class NPCCounterState : public NpcState<CharacterCounterState> {
public:
    using NpcState::NpcState;
    void CheckNextState() override;
};

class NPCUltimateSkillState : public NpcState<CharacterUltimateSkillState> {
public:
    using NpcState::NpcState;
    void ExitState() override;
};

// A blow makes the computer forget its task.
template <class HitState>
class NpcHitState : public NpcState<HitState> {
public:
    using NpcState<HitState>::NpcState;

private:
    void Recover() override { this->Ai().EndCurrentTask(); }
};

using NPCHitNormalState = NpcHitState<CharacterHitNormalState>;
using NPCHitHardState = NpcHitState<CharacterHitHardState>;
using NPCDashState = CharacterDashState;

// Guards for a set time, and is not pushed.
class NPCBlockState : public NpcState<CharacterBlockState> {
public:
    using NpcState::NpcState;
    // Replaces the base step altogether, so a call does nothing but count down in game time.
    void ExcuseState() override { mBlockTime -= Time::Delta(); }
    void CheckNextState() override;
    void ReloadState(const ReloadStateParam& message) override;

    // A new time can lengthen the guard but not shorten it: with 0.4 seconds left, 0.3 changes
    // nothing and 0.6 raises it to 0.6.
    void SetBlockTime(float seconds) { mBlockTime = std::max(mBlockTime, seconds); }

private:
    // Seconds of guard left. The state ends when this drops below zero, not when it reaches it.
    float mBlockTime = 0;
};

class NPCTeleportState : public NpcState<CharacterTeleportState> {
public:
    using NpcState::NpcState;
    void CheckNextState() override;

    // Repeats the entry steps without running the exit ones first.
    void ResetTeleport() { EnterState(); }
};
