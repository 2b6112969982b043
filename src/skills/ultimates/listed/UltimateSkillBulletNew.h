// The shot of a listed ultimate. It may hang in the air before it flies, and goes at its first hit. It has no
// lifetime: its template gives it one.
#pragma once

#include "engine/skeleton/SkeletonAnimation.h"
#include "skills/ultimates/listed/ListedSkill.h"
#include "skills/ultimates/records/AnimInfo.h"

class UltimateSkillBulletNew : public ListedSkill {
public:
    void Fields(FieldList& fields) override;
    void StartSkill(Ref<BaseCharacter> owner_) override;

    // Right after the start.
    void SetData(const ProjectileValue& value);

    Ref<SkeletonAnimation> anim;

private:
    void Step() override;

    ProjectileValue bulletValue;
    float deltaTime = 0;
};
