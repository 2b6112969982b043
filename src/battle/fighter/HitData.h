// The description of one blow: what it costs the defender, how it throws them and how it looks and sounds.
#pragma once

#include <string>

#include "engine/assets/Template.h"
#include "framework/audio/SoundIndex.h"

class FieldList;

enum class HitDataIndexName {
    NONE,
    ATK_COMBO_1,
    ATK_COMBO_2,
    ATK_COMBO_3,
    ATK_COMBO_4,
    NORMAL_MOVE,
    ULTIMATE_MOVE_0,
    SUPER_ATK_1,
    SUPER_ATK_2,
    SUPER_ATK_PUSH,
    DASH_ATK,
    // The answer to a parried blow.
    COUNTER,
    // The counter stance's own strike.
    COUNTER_ATK,
    ULTIMATE_MOVE_1,
    ULTIMATE_MOVE_2,
    // What the loser of a beam struggle takes.
    ULTIMATE_MOVE_LOSE,
};

// Only a `Broken` hit goes through a guard.
enum class HitType { Normal, Hard, Broken };
// `None` neither shakes the camera nor vibrates.
enum class HitDirection { Horizontal, Vertical, None };

struct HitData {
    void Fields(FieldList& fields);

    HitDataIndexName index = HitDataIndexName::NONE;
    HitType hitType = HitType::Normal;
    HitDirection hitDirection = HitDirection::Horizontal;
    int dame = 0;
    Template hitFx;
    // The animation of a data-driven ultimate's hit effect.
    std::string nameAnim;
    // Replaces the standard stun.
    std::string ChangeAnimStun;
    SoundIndex hitSound = SoundIndex::None;
    // Units a second: x away from the attacker, y up.
    Vec2 pushVector{};
    // The share of the push's speed that is lost a second.
    float friction = 0;
    float stunTime = 0;
    float moveTime = 0;
    bool canCounter = false;
    bool canBreakBlock = false;
    bool showSlowMotion = false;
    bool isNotthingFx = false;
};
