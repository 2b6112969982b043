// The states that take no input: defeat, victory, and an assistant's entrance and exit.
#pragma once

#include "battle/states/CharacterState.h"

class CharacterDeadState : public CharacterState {
public:
    explicit CharacterDeadState(BaseCharacter& parent) : CharacterState(parent, StateID::NullStateID) {}

    void EnterState() override;
};

// The winner stands frozen in the winning blow for a moment, and then celebrates.
class CharacterWinState : public CharacterState {
public:
    explicit CharacterWinState(BaseCharacter& parent) : CharacterState(parent, StateID::NullStateID) {}

    void EnterState() override;
    void ExcuseState() override;

private:
    bool mHasCelebrated = false;
};

// A short teleport that hands on to the next forced state.
class CharacterAssistJumpState : public CharacterState {
public:
    using CharacterState::CharacterState;

    void ExcuseState() override { mAnimTime -= Time::Delta(); }
    void CheckNextState() override;

protected:
    void BeginJump(int animation, float seconds, SoundIndex sound);

    float mAnimTime = 0;
};

class CharacterAssistJumpInState : public CharacterAssistJumpState {
public:
    explicit CharacterAssistJumpInState(BaseCharacter& parent)
        : CharacterAssistJumpState(parent, StateID::AssitJumpInID) {}

    void EnterState() override;

private:
    Vec2 EntryPoint() const;
};

class CharacterAssistJumpOutState : public CharacterAssistJumpState {
public:
    explicit CharacterAssistJumpOutState(BaseCharacter& parent)
        : CharacterAssistJumpState(parent, StateID::AssitJumpOutID) {}

    void EnterState() override;
    void CheckNextState() override;
};
