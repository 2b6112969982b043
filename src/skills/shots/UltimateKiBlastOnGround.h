// An ultimate's shot that dives at the ground near the opponent. It hits nothing itself: where it lands it leaves
// a skill that does.
#pragma once

#include "skills/common/CombatSkill.h"

class UltimateKiBlastOnGround : public CombatSkill {
public:
    void Fields(FieldList& fields) override;
    void StartSkill(Ref<BaseCharacter> owner_) override;

    Template HitPrefab;
    // Units a second.
    float moveSpeed = 500;
    // How far to either side of the opponent it may aim.
    float randomRange = 5;

private:
    void Step() override;

    Vec2 mMoveDirection{};
};
