// A hit effect that is a skeleton: it plays the animation that the hit names, once, and goes.
#pragma once

#include "skills/ultimates/SkillVariable.h"

class AutoDestroyFXSpine : public SkillVariable {
public:
    void StartSkill(Ref<BaseCharacter> owner_) override;

private:
    void PlayAnim(const UltimateCheckNameAnim& record);
};
