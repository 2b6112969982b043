// The states in which a fighter stands, walks and jumps, or crosses the arena in a burst.
#pragma once

#include "battle/states/CharacterState.h"

// What standing and walking share: the jump's pose and the landing.
class FootworkState : public CharacterState {
public:
    using CharacterState::CharacterState;

protected:
    // True in the air, and in the step of the landing.
    bool IsJumping() const { return !Body().IsGrounded() || Body().BecameGroundedThisFrame(); }
    void ShowJumpOrStand() const;
    void ShowDueLanding() const;
};

// The hub: nearly every action starts here and ends here.
class CharacterIdleState : public FootworkState {
public:
    explicit CharacterIdleState(BaseCharacter& parent) : FootworkState(parent, StateID::IdleStateID) {}

    void EnterState() override { ExcuseState(); }
    void ExcuseState() override;
    void CheckNextState() override;
};

class CharacterMoveState : public FootworkState {
public:
    explicit CharacterMoveState(BaseCharacter& parent) : FootworkState(parent, StateID::MoveStateID) {}

    void LoadData() override { mMoveSpeed = Level().moveSpd.x; }
    void ExcuseState() override;
    void CheckNextState() override;
    void ExitState() override { SetWalkSound(false); }

protected:
    // `direction` is from -1 to 1. There is no steering in the air.
    void Advance(float direction, bool jump);

private:
    void UpdateAnimation(float direction);
    void SetWalkSound(bool playing);

    float mMoveSpeed = 0;
    bool mIsWalkSoundPlaying = false;
};

class CharacterDashState : public CharacterState {
public:
    explicit CharacterDashState(BaseCharacter& parent) : CharacterState(parent, StateID::DashStateID) {}

    void LoadData() override { mStateData = &Level().dashStateData; }
    void EnterState() override;
    void ExcuseState() override;
    void CheckNextState() override;
    void ExitState() override { Effects().ShowDash(false, true); }

private:
    const DashStateData* mStateData = nullptr;
    float mSpeed = 0;
};

// Vanishes, reappears beside the opponent and strikes. No fighter has this move, so it refuses to be entered.
class CharacterTeleportState : public CharacterState {
public:
    explicit CharacterTeleportState(BaseCharacter& parent) : CharacterState(parent, StateID::DashStateID) {}

    void LoadData() override { mStateData = &Level().teleportStateData; }
    bool CanEnterState() override { return false; }
    void EnterState() override;
    void ExcuseState() override;
    void CheckNextState() override;

protected:
    const TeleportStateData& Data() const { return *mStateData; }

private:
    enum class Phase { Hidden, Shown, Attacking };

    void Reappear();
    void Strike();

    const TeleportStateData* mStateData = nullptr;
    Phase mPhase = Phase::Hidden;
    bool mContinueAtk = false;
};
