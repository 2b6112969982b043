// The states of the combo's four steps, the KI shot and the dash attack.
#pragma once

#include "battle/states/CharacterState.h"

// One step of the combo. Its animation's event arms the attack box, and the hit rules report how the blow went.
class CharacterAtkComboState : public CharacterState {
public:
    CharacterAtkComboState(BaseCharacter& parent, int comboIndex)
        : CharacterState(parent, StateID::AtkComboStateID), mComboIndex(comboIndex) {}

    void LoadData() override { mStateData = &Level().atkData[mComboIndex]; }
    void EnterState() override;
    void ExcuseState() override;
    void CheckNextState() override;
    void ReloadState(const ReloadStateParam& message) override;
    void ExitState() override;

protected:
    const AtkStateData& Data() const { return *mStateData; }
    bool HasAnimationFinished() const { return mParent.AnimatorNormalizedTime() >= 1; }

    const int mComboIndex;
    bool mIsHitOP = false;
    bool mIsHitBlock = false;

private:
    bool IsLastStep() const { return mComboIndex == GameConfig::MAX_ATK_COMBO - 1; }
    void QueueFollowUp();

    const AtkStateData* mStateData = nullptr;
    float mAtkSpeed = 0;
    float mAtkDirection = 0;
    BasicState* mNextState = nullptr;
};

// It plays no animation: the shot's template gives the casting pose.
class CharacterNormalSkillState : public CharacterState {
public:
    explicit CharacterNormalSkillState(BaseCharacter& parent) : CharacterState(parent, StateID::NormalSkillStateID) {}

    void LoadData() override;
    bool CanEnterState() override { return CanPay(Data().kiCost); }
    void EnterState() override;
    void ExcuseState() override;
    void CheckNextState() override;

protected:
    const NormalMoveData& Data() const { return *mStateData; }
    // Pays for one shot and starts its timing.
    void BeginShot();

private:
    void SpawnParticleFX();
    void SpawnProjectile();
    bool IsOver() const;

    const NormalMoveData* mStateData = nullptr;
    bool mIsSpawnParticle = false;
    bool mIsSpawnProjectile = false;
    Ref<Object> mShot;
};

// The dash attack. It costs no KI, and its skill object does the running.
class CharacterSuperSkillState : public CharacterState {
public:
    explicit CharacterSuperSkillState(BaseCharacter& parent) : CharacterState(parent, StateID::SuperSkillStateID) {}

    void LoadData() override { mStateData = &Level().superMoveData; }
    void EnterState() override;
    void ExcuseState() override;
    void CheckNextState() override;
    void ReloadState(const ReloadStateParam& message) override;
    void ExitState() override;

protected:
    const SuperMoveData& Data() const { return *mStateData; }
    // The skill has reported its end.
    virtual void EndState() { GoIdle(); }

private:
    void SpawnProjectile(const Projectile& projectile, float startDelay);

    const SuperMoveData* mStateData = nullptr;
    Vec2 mAtkDirection{};
    std::vector<bool> mIsSpawnProjectile;
    Ref<Object> mSuperSkill;
};
