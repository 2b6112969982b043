// The steps of a listed ultimate: an animation each, with strikes or shots at set seconds into it.
#pragma once

#include <vector>

#include "battle/fighter/HitData.h"

enum class CombatType { None = -1, Combat, SpawnProjectile };

struct CombatValue {
    void Fields(FieldList& fields);

    float duration = 0;
    HitDataIndexName hitIndexName = HitDataIndexName::ULTIMATE_MOVE_1;
};

struct ProjectileValue {
    void Fields(FieldList& fields);

    // The shot's own animation, if any.
    std::string nameAnim;
    bool isLoop = true;
    bool isCheckHit = true;
    // The offset counts from the opponent instead of from the owner.
    bool isSpawnInNPC = false;
    float duration = 0;
    float moveSpeed = 0;
    // Seconds that it hangs in the air before it flies.
    float durationMove = 0;
    Vec2 offset{};
    HitDataIndexName hitIndexName = HitDataIndexName::ULTIMATE_MOVE_1;
    // Removed when this shot ends the move.
    Ref<Object> parentSkill;
};

struct AnimInfo {
    void Fields(FieldList& fields);
    void SetData(float animationLength) { duration = plusDuration + animationLength; }

    std::string nameAnim;
    float plusDuration = 0;
    // Of the owner, forward.
    float moveSpeed = 0;
    // The list goes no further than a step that loops.
    bool isLoop = false;
    CombatType combatType = CombatType::None;
    std::vector<CombatValue> listCombatValue;
    std::vector<ProjectileValue> listProjectitleValue;

    // While it runs.
    float duration = 0;
    bool isFinishAnim = false;
};
