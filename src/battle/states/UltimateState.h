// A fighter's ultimate: it darkens the arena, spawns the move's effects and skills on time, and follows what the
// skill reports. However it ends, it removes what it spawned and gives the fighter its body back.
#pragma once

#include "battle/states/CharacterState.h"

class CharacterUltimateSkillState : public CharacterState {
public:
    explicit CharacterUltimateSkillState(BaseCharacter& parent)
        : CharacterState(parent, StateID::UltimateSkillStateID) {}

    void LoadData() override;
    bool CanEnterState() override { return CanPay(Data().kiCost); }
    void EnterState() override;
    void ExcuseState() override;
    void CheckNextState() override;
    void ReloadState(const ReloadStateParam& message) override;
    void ExitState() override;

    // Drawn anew for each run, so that a skill left over from an earlier one cannot end this one.
    int SkillId() const { return mSkillId; }
    bool IsStruggling() const { return mHitUltimateSkill; }

private:
    using Type = UltimateMoveData::UltimateSKillType;

    const UltimateMoveData& Data() const { return *mStateData; }
    void AddPrefabs() const;
    void ShowBallEarly();
    void SpawnPrepareEffect(const ParticleEffect& effect);
    void SpawnAuraEffect(const ParticleEffect& effect) { SpawnOwned(effect, mAuraFxSpawn); }
    // Notes the object in `owned` unless it ends by itself.
    Ref<Object> SpawnOwned(const TimedSpawn& record, std::vector<Ref<Object>>& owned) const;
    void SpawnProjectile(const Projectile& projectile, float startDelay);
    void Despawn(std::vector<Ref<Object>>& owned) const;
    void RestoreFighters() const;

    const UltimateMoveData* mStateData = nullptr;
    int mSkillId = 0;
    Vec2 mAtkDirection{};
    std::vector<Ref<Object>> mPrepareFxSpawn, mAuraFxSpawn;
    size_t mSpawnedPrepareFx = 0;
    size_t mSpawnedAuraFx = 0;
    std::vector<bool> mIsSpawnProjectile;
    Ref<BaseSkill> mSuperSkill;
    // A beam struggle is on.
    bool mHitUltimateSkill = false;
};
