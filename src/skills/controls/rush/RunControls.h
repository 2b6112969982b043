// The ultimates that run at the opponent. Their combo is one big blow and any number of normal ones, each either a
// spawned damage object or, without a template, dealt directly where the run connected.
#pragma once

#include "skills/controls/rush/RushControl.h"

class ComboRushControl : public RushControl {
public:
    void Fields(FieldList& fields) override;

    std::string SkillAnim;
    Projectile DamageObject;

protected:
    void ScheduleBlows(Ref<BaseCharacter> target, Vec2 point);
    virtual void OnDirectBigHit() {}

    // Of the direct hits.
    ShakeData mNormalShake{}, mBigShake{};

private:
    // False for a target that is gone or dead.
    bool HitDirectly(Ref<BaseCharacter> target, const HitData& hit, Vec2 point, ShakeData shake) const;
};

// Runs in `PrepareAnim`, out of reach of any blow, and strikes with `DashAnim` and then `SkillAnim`.
class RunAndHitSkillControl : public ComboRushControl {
public:
    void Fields(FieldList& fields) override;
    void StartSkill(Ref<BaseCharacter> owner_) override;

private:
    void BeginStrike(Ref<BaseCharacter> target, Vec2 point) override;
    void EndStrike() override;
    void OnMiss() override;
    void OnDirectBigHit() override { hold.Release(); }
};

// Strikes with `SkillAnim`, comes out at a set place by the opponent and ends with `SkillAnimFinal`.
class RunAndTeleportSkillControl : public ComboRushControl {
public:
    void Fields(FieldList& fields) override;
    void StartSkill(Ref<BaseCharacter> owner_) override;

    std::string SkillAnimFinal;
    // The owner runs in the pose that its preparation ended with.
    bool isEnemyMoveToPlayer = false;
    // From the opponent. Both parts change sign when the opponent is to the owner's left.
    Vec2 TargetPosition{};

private:
    void BeginStrike(Ref<BaseCharacter> target, Vec2 point) override;
    void EndStrike() override;
    Routine PlayAnimSkill();
    Routine PlayAnimSkillFinal();

    bool mIsFinishing = false;
};
