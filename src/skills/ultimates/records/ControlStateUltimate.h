// One phase of a data-driven ultimate: an animation of the fighter, and the steps that run while it plays.
#pragma once

#include "skills/ultimates/records/UltimateCheckStateManager.h"

// The owner runs to and fro through the opponent.
struct UltimateCheckRunThrough {
    void Fields(FieldList& fields);

    bool isRunThrough = false;
    // The passes after the first that hit. One more follows them.
    int runTurnTime = 0;
    // How far beyond the opponent it turns.
    float targetDistance = 0;

    // Where it began.
    Vec2 backupPos{};
};

struct UltimateCheckTeleportToEnemy {
    void Fields(FieldList& fields);

    bool isTeleportToEnemy = false;
    // Seconds since the teleport before.
    std::vector<float> timeToTeleport;
    // From the opponent: a positive x is its far side.
    std::vector<Vec2> targetTeleport;
};

struct UltimateCheckFlyMove {
    void Fields(FieldList& fields);

    bool isFlyMove = false;
    // The target counts from the opponent instead of from the owner.
    std::vector<bool> isPosEnemy;
    // Seconds since the flight before began.
    std::vector<float> timeAction;
    std::vector<float> durations;
    // Not mirrored.
    std::vector<Vec2> target;
};

struct ControlStateUltimate {
    void Fields(FieldList& fields);

    UltimateCheckNameAnim CheckNameAnim;
    UltimateCheckSpawnBullet CheckSpawnBullet;
    UltimateCheckCombatEnemy CheckCombatEnemy;
    UltimateCheckTeleportToEnemy CheckTeleportToEnemy;
    UltimateCheckRunThrough CheckRunThrough;
    UltimateCheckFlyMove CheckFlyMove;
    // The dash drags the opponent in instead of moving the owner.
    bool isPullEnemy = false;
    bool isGhostingEnabled = false;
};
