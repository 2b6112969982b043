// The throw of a normal shot, which the fighter's state leaves to the shot's template: it plays the pose, and lets
// the shot go at the moment of release unless the fighter has been interrupted.
#pragma once

#include "battle/fighter/StateData.h"
#include "skills/common/CombatSkill.h"

class ShotCast : public CombatSkill {
public:
    void Fields(FieldList& fields) override;
    void StartSkill(Ref<BaseCharacter> owner_) override;

    std::string animation;
    SoundIndex sound = SoundIndex::NORMAL_SKILL;
    // Both appear at the shot's time.
    Projectile shot;
    ParticleEffect muzzle;

private:
    void Release();
};
