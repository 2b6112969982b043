// Takes its owner, out of reach of any blow, through phases that each jump to a place by the opponent and play an
// animation there. It sends no message: its state ends it.
#pragma once

#include "battle/fighter/StateData.h"
#include "skills/common/CombatSkill.h"

struct TeleportSkillPhase {
    void Fields(FieldList& fields);

    // Its end starts the next phase.
    std::string SkillAnimation;
    // From the opponent. Both parts change sign when the opponent is to the owner's left.
    Vec2 TargetPosition{};
    // Its time counts from the start of the phase.
    Projectile DamageObject;
    // The owner vanishes before it jumps. Only such a jump can hit what it passes.
    bool NeedTeleportIn = false;
    bool HitWhenTeleport = false;
};

class TeleportSkillControl : public CombatSkill {
public:
    void Fields(FieldList& fields) override;
    void StartSkill(Ref<BaseCharacter> owner_) override;

    // Put on the opponent if `PrepareAnim` plays to its end, with `isBulletHit`. It must remove itself.
    Template bulletHit;
    // The seconds between the sounds of a phase that jumps at once.
    float timeToStartSound = 0, timeToLoopSound = 0, timeToEndSound = 0;
    std::string PrepareAnim;
    // Vanishes with `PrepareAnim`.
    bool isMightGuy = false;
    // Also speeds up the owner's animations.
    bool isBulletHit = false;
    std::vector<TeleportSkillPhase> TeleportPhases;

private:
    void StartPhase(size_t index);
    void OnAnimationComplete(const std::string& animation);
    Vec2 Destination(const TeleportSkillPhase& phase) const;
    void HitOnTheWayTo(Vec2 destination) const;
    void Jump(const TeleportSkillPhase& phase, Vec2 destination) const;
    void SpawnProjectile(const Projectile& bullet);
    void SetAnimationSpeed();
    Routine SequencePlaySound();

    size_t mPhaseIndex = 0;
};
