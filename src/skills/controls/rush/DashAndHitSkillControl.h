// The dash attack: a rush that ends in the fighter's combo animation. It ends whichever state spawned it, and a
// miss trips the owner with its own dash hit.
#pragma once

#include "skills/controls/rush/RushControl.h"

class DashAndHitSkillControl : public RushControl {
public:
    void Fields(FieldList& fields) override;
    void StartSkill(Ref<BaseCharacter> owner_) override;

    // Stands in for the effect of the hit that a miss costs.
    Template nothingFx;
    // The owner rushes in the pose that its preparation ended with.
    bool isEnemyMoveToPlayer = false;
    // One for each of the combo animations. Where one is empty the other serves for both.
    Projectile DamageObjectCombo1, DamageObjectCombo2;

private:
    void BeginStrike(Ref<BaseCharacter> target, Vec2 point) override;
    void EndStrike() override;
    void OnMiss() override;

    HitData mHitStun;
};
