// The states in which a fighter holds its ground: the guard, the counter stance and the charge.
#pragma once

#include "battle/states/CharacterState.h"

class CharacterBlockState : public CharacterState {
public:
    explicit CharacterBlockState(BaseCharacter& parent) : CharacterState(parent, StateID::BlockStateID) {}

    void EnterState() override;
    void ExcuseState() override;
    void CheckNextState() override;
    // A blow has been blocked.
    void ReloadState(const ReloadStateParam&) override;

    // The guard gives way to half of the blow's push, for half its time.
    void SetForce(Vec2 hitForce, float time);

private:
    float mHitDirection = 0;
    float mHitSpeed = 0;
    float mHitTime = 0;
};

// Waits for a blow to parry, and then strikes back.
class CharacterCounterState : public CharacterState {
public:
    explicit CharacterCounterState(BaseCharacter& parent) : CharacterState(parent, StateID::CounterStateID) {}

    void LoadData() override;
    void EnterState() override;
    void ExcuseState() override;
    void CheckNextState() override;
    // A blow has been parried.
    void ReloadState(const ReloadStateParam&) override;
    void ExitState() override;

protected:
    bool IsOver() const { return mRunStateTime > (mCounterActive ? Data().counterTime : Data().endTime); }

    bool mCounterActive = false;

private:
    const CounterStateData& Data() const { return *mStateData; }
    void AddPrefabs() const;
    void SpawnProjectile(const Projectile& projectile) const;
    void SpawnFX(const ParticleEffect& effect) const;

    const CounterStateData* mStateData = nullptr;
    size_t mSpawnedProjectiles = 0;
    size_t mSpawnedEffects = 0;
};

// Gathers KI. Entered with a full pool, it first transforms the fighter to its next power level.
class CharacterChargeEnergyState : public CharacterState {
public:
    explicit CharacterChargeEnergyState(BaseCharacter& parent) : CharacterState(parent, StateID::ChargeEnergyStateID) {}

    void EnterState() override;
    void ExcuseState() override;
    void CheckNextState() override;
    void ExitState() override;

protected:
    bool mIsMaxKi = false;

private:
    void Transform();
    void StartCharging();
    void Charge();

    bool mIsActiveCharge = false;
    // Counts down to the start of the charge; the button cannot be let go before that.
    float mWaitTime = 0;
};
