// The controls that leave the hitting to a list of damage objects, each spawned once at its time. They send no
// message: their state ends them.
#pragma once

#include "battle/fighter/StateData.h"
#include "framework/anim/CVSpineAutoAnim.h"
#include "skills/common/CombatSkill.h"
#include "skills/common/SequenceMoveData.h"

class SpawnerControl : public CombatSkill {
public:
    void Fields(FieldList& fields) override;
    void Awake() override { mBulletSpawned.assign(BulletConfig.size(), false); }

    // The times count from the control's creation.
    std::vector<Projectile> BulletConfig;

protected:
    void Step() override;
    virtual void SpawnProjectile(const Projectile& bullet) = 0;

private:
    float mCurrentTime = 0;
    std::vector<bool> mBulletSpawned;
};

// Carries its owner along a path, and drops its objects on the opponent. An offset's x is from the opponent and is
// not mirrored; its y is the height in the arena.
class ThunderSkillControl : public SpawnerControl {
public:
    void Fields(FieldList& fields) override;
    void StartSkill(Ref<BaseCharacter> owner_) override;
    void OnDestroy() override;

    std::vector<SequenceMoveData> MoveData;

private:
    void SpawnProjectile(const Projectile& bullet) override;

    Tween mMoveSeq;
};

// Keeps its owner out of reach of any blow and turned to the opponent, and fires its objects from the owner.
class ImmuteSkillControl : public SpawnerControl {
public:
    void Fields(FieldList& fields) override;
    void StartSkill(Ref<BaseCharacter> owner_) override;

    // Plays on the owner's skeleton.
    Ref<CVSpineAutoAnim> CharacterAutoAnim;

private:
    void Step() override;
    void SpawnProjectile(const Projectile& bullet) override;

    std::vector<Ref<BaseSkill>> mBullets;
};
