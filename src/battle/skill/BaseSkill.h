// The base of every object that a fighter's attack puts into the arena. Its spawner places it, turns it and calls
// `StartSkill`; from then on it runs by itself. Objects are never reused.
#pragma once

#include "engine/scene/Component.h"

class BaseCharacter;
enum class HitDataIndexName;

namespace SkillTag {
// A small shot: whatever touches it calls its `GetDestroy`.
inline constexpr std::string_view Blast = "KI_BLAST";
// A beam or another large skill: touching it is a clash.
inline constexpr std::string_view Beam = "KI_BEAM";
}  // namespace SkillTag

class BaseSkill : public Component {
public:
    void OnEnable() override { IsStarted = false; }

    // An override calls this first.
    virtual void StartSkill(Ref<BaseCharacter> owner_);
    // Replaces the hits chosen at the start by the owner's hits of these kinds.
    virtual void SetHitDataIndex(HitDataIndexName /*hitNormalIndex*/, HitDataIndexName /*hitHardIndex*/) {}

    // The beam struggle: the owner's tap, the other beam's push, and whether a fighter stands in the line of fire.
    virtual void OwnerPushSpeed(float /*speed*/) {}
    virtual void OppenentPushSpeed(float /*speed*/) {}
    virtual bool CanHitOppenent() { return false; }

    // Another skill has touched this blast.
    virtual void GetDestroy() {}

    // For a skill that is started later but must know its owner while it waits.
    void ForceOwner(Ref<BaseCharacter> owner_) { owner = owner_; }

    // The skills of both sides, and the opponent.
    LayerMask targetMask;
    bool IsStarted = false;

protected:
    // The run of the ultimate that launched it; 0 outside an ultimate.
    int skillId = 0;
    Ref<BaseCharacter> owner;
};
