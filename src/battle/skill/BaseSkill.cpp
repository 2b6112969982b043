/*
 * Binds a skill to its owner, and takes its targets and ultimate run from that owner.
 */
#include "battle/skill/BaseSkill.h"

#include "battle/fighter/BaseCharacter.h"

void BaseSkill::StartSkill(Ref<BaseCharacter> owner_) {
    owner = owner_;
    targetMask = LayerMask(Obj().layer) | owner->opMask;
    IsStarted = true;
    if (owner->stateID() == StateID::UltimateSkillStateID) skillId = owner->UltimateSkillId();
}
