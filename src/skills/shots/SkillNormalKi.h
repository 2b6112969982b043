// A normal shot that strikes with its whole box. It stops at another shot but leaves that one alone, and passes
// through beams. It has no lifetime: its template gives it one.
#pragma once

#include "skills/common/CombatSkill.h"

class SkillNormalKi : public CombatSkill {
public:
    void Fields(FieldList& fields) override;
    void StartSkill(Ref<BaseCharacter> owner_) override;

    // Units a second.
    float moveSpeed = 0;
    Ref<Collider> collider2D;

private:
    void Step() override;
    void CheckHit();
    void Burst(Vec2 point, float lingerSeconds);

    bool mIsFlying = false;
};
