// A part of a bullet that bobs up and down while the bullet flies.
#pragma once

#include "skills/ultimates/SkillVariable.h"

class BirdMove : public SkillVariable, public BobbingPart {
public:
    void StartSkill(Ref<BaseCharacter> owner_) override;
    void StartBobbing(Ref<BaseCharacter> owner_) override { StartSkill(owner_); }

private:
    void Step() override;
    void UpdateValueState(UltimateCheckMoveModeBird& record);
    // Plays the first of its own animations, whatever it is asked for.
    void UpdateNameAnim(const UltimateCheckNameAnim&);
};
