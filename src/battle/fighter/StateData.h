// The numbers and templates that a power level gives each state. Times are seconds since the state was entered,
// speeds are units a second, and an offset's x follows the fighter's facing.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "framework/audio/SoundIndex.h"

class FieldList;

// Something that a state puts into the arena at a set time.
struct TimedSpawn {
    void Fields(FieldList& fields);

    Template prefab;
    float timeCreate = 0;
    Vec2 offset{};
    // It ends by itself; otherwise the ultimate that spawned it removes it.
    bool isAutoDestroy = false;
};

struct ParticleEffect : TimedSpawn {};

struct Projectile : TimedSpawn {
    void Fields(FieldList& fields);

    float startDelay = 0;
};

struct AtkStateData {
    void Fields(FieldList& fields);

    float spdMax = 0;
    SoundIndex atkSound = SoundIndex::None;
    // Speed lost a second.
    float friction = 0;
    float moveTime = 0;
    float endTime = 0;
    // From here on the step takes the input for what follows.
    float changeTime = 0;
};

struct NormalMoveData {
    void Fields(FieldList& fields);

    Projectile projectile;
    ParticleEffect particleFx;
    float endTime = 0;
    float kiCost = 0;
    // The state lasts until the shot is back, or gone.
    bool bulletReturnBack = false;
};

struct DashStateData {
    void Fields(FieldList& fields);

    float endTime = 0;
    float speed = 0;
};

struct ChargeEnergyData {
    void Fields(FieldList& fields);

    // KI a second.
    float recoverySpd = 0;
    float waitTime = 0;
    // In place of `waitTime` when the entry transforms the fighter.
    float tranformTime = 0;
};

struct SuperMoveData {
    void Fields(FieldList& fields);

    std::vector<Projectile> Projectiles;
    float EndTime = 0;
};

struct TeleportStateData {
    void Fields(FieldList& fields);

    // Hidden for this long, and as long again before the attack.
    float waitTime = 0;
    float changeTime = 0;
    float endTime = 0;
    float kiCost = 0;
};

struct CounterStateData {
    void Fields(FieldList& fields);

    // The length of the stance when nothing is parried, and of the strike back.
    float endTime = 0;
    float counterTime = 0;
    std::vector<Projectile> projectile;
    std::vector<ParticleEffect> particleFx;
};

struct UltimateMoveData {
    // `Genki` shows its first projectile early and starts it later; `Trap` lays its projectiles at the opponent.
    enum class UltimateSKillType { Kameha, Genki, Trap };

    void Fields(FieldList& fields);

    UltimateSKillType SkillType = UltimateSKillType::Kameha;
    std::string SkillAnimation = "ultimate_skill_start";
    std::vector<Projectile> projectiles;
    // Removed when the first projectile appears.
    std::vector<ParticleEffect> prepareFx;
    // Removed when the ultimate ends.
    std::vector<ParticleEffect> auraFx;
    float endTime = 0;
    float chargeEnergyTime = 0;
    // What one tap adds to the beam in a struggle.
    float pushSpeed = 0;
    float kiCost = 0;
};
