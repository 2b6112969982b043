// When and how a data-driven ultimate or one of its bullets hits, and what its hits look and sound like.
#pragma once

#include <vector>

#include "battle/fighter/HitData.h"

// Moves are timed in frames of this length, whatever the game's own frame rate.
constexpr float FramesToSeconds(int frames) { return float(frames) / 30; }

// In the bullet's local units.
struct UltimateCheckCollider {
    void Fields(FieldList& fields);

    Vec2 offsetCollider{};
    bool isCircleCollider = false;
    Vec2 sizeCollider{};
    float radius = 0;
};

struct UltimateCheckSoundAndHitData {
    void Fields(FieldList& fields);

    HitDataIndexName hitDataNormal = HitDataIndexName::ULTIMATE_MOVE_1;
    HitDataIndexName hitDataHard = HitDataIndexName::ULTIMATE_MOVE_0;
    HitDataIndexName hitDataStun = HitDataIndexName::ULTIMATE_MOVE_2;
    SoundIndex startSound = SoundIndex::START_SKILL;
    SoundIndex hitSoundNormal = SoundIndex::HIT_SKILL;
    SoundIndex hitSoundHard = SoundIndex::HIT_SKILL_FINAL;
    // The camera's shake.
    float normalAmplitude = 1;
    float hardAmplitude = 3;
    float normalDuration = 0.25f;
    float hardDuration = 0.3f;
};

// Normal hits for as long as it touches, and the final one `durationToHit` seconds after the first contact.
struct UltimateCheckMultiHit {
    void Fields(FieldList& fields);

    bool isMultiHit = false;
    // The least time between two normal hits.
    float timeToHit = 0;
    float durationToHit = 0;
    // On its speed, from the first contact on.
    float percentMoveSlow = 0;

    // While it runs.
    double lastHitTime = 0;
};

// The bullet sticks where it hits, and hits once more later.
struct UltimateCheckDelayHit {
    void Fields(FieldList& fields);

    bool isDelayHit = false;
    float durationDelayHit = 0;
};

// The bullet hits nothing until it reaches the ground.
struct UltimateCheckBulletExplosionOnGround {
    void Fields(FieldList& fields);

    bool isBulletExplosionOnGround = false;
    bool isLoop = false;
    std::string nameAnimExplosion;
    Vec2 explosionColliderOffset{};
    // A circle takes x as its radius.
    Vec2 explosionColliderSize{};
};

// Strikes at set frames. The last is the final hit.
struct UltimateCheckCombatEnemy {
    void Fields(FieldList& fields);
    void ConvertFrames();

    bool isCombatEnemy = false;
    bool isSpawnHitFxInEnemy = false;
    // Strikes from this one on stun.
    int IndexToStunHit = 0;
    std::vector<int> frameToCombatEnemy;
    UltimateCheckSoundAndHitData CheckSoundAndHitData;

    // The frames, in seconds.
    std::vector<float> timeToCombatEnemy;
};

// The controller's hits knock `SpamEffect` pieces off the opponent.
struct UltimateCheckSpamEffect {
    void Fields(FieldList& fields);

    bool isSpawnFX = false;
    Template PrefabEffect;
    std::string nameAnim;
    bool isLoop = false;
    // The pieces of a final hit; any other throws one.
    int LengthToSpawn = 0;
    float scaleEndIn = 0;
    float scaleDurationIn = 0;
    float scaleEndOut = 0;
    float scaleDurationOut = 0;
    // Seconds before it starts to shrink.
    float durationToDesSpawn = 0;
    // The corners of the force that throws it.
    Vec2 randomMin{};
    Vec2 randomMax{};
};
