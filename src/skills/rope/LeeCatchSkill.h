// The hook of a rope catch. It flies toward the opponent, breaks through the guard of the first fighter it touches
// and hangs on that fighter at ground level.
#pragma once

#include "skills/common/CombatSkill.h"

class LeeCatchSkill : public CombatSkill {
public:
    void Fields(FieldList& fields) override;
    void Awake() override { mCollider = GetComponent<Collider>(); }
    void StartSkill(Ref<BaseCharacter> owner_) override;

    // Units a second.
    float moveSpeed = 0;
    ShakeData shake;

private:
    void Step() override;
    void CheckHit();
    void Catch(const SkillContact& contact);

    Ref<Collider> mCollider;
    bool mIsMove = false;
};
