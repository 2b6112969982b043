// How a data-driven ultimate or one of its bullets moves, aims, turns and grows. Distances are world units, speeds
// are per second, and a "MinMax" holds the bounds of a random draw.
#pragma once

#include "engine/base/Math.h"

class FieldList;

struct UltimateCheckMove {
    void Fields(FieldList& fields);

    // The controller dashes; a bullet flies.
    bool isMove = false;
    // A straight flight follows the bullet's down axis instead of its right axis.
    bool isMoveAmplitudeY = false;
    float moveSpeed = 0;
    // The share of `moveSpeed` that it starts with.
    float percentMoveSlow = 0;

    // While it runs.
    float currentMoveSpeed = 0;
};

// Each spawn comes from higher up than the last.
struct UltimateCheckMovePosAmplitudeY {
    void Fields(FieldList& fields);

    bool isMovePosAmplitude_Y = false;
    float valueToMoveAmplitude_Y = 0;
    // The sum of the steps so far.
    float currentMoveOffsetSpawn_Y = 0;
};

// The bullet carries a `BirdMove` that bobs around a local height.
struct UltimateCheckMoveModeBird {
    void Fields(FieldList& fields);

    bool isMoveModeBird = false;
    float OriginPosY = 0;
    Vec2 MinMaxAmplitude{};
    // Radians a second.
    Vec2 MinMaxVerticalSpeed{};

    // As drawn.
    float amplitude = 0;
    float verticalSpeed = 0;
};

// The bullet aims at the middle of the opponent.
struct UltimateCheckMoveDirection {
    void Fields(FieldList& fields);

    bool isMoveDirection = false;
    Vec2 directionTargetOffset{};
};

// The bullet aims at a random point of the world, mirrored when its owner faces left.
struct UltimateCheckMoveRandomDirection {
    void Fields(FieldList& fields);

    bool isMoveRandomDirection = false;
    Vec2 targetOffsetMin{};
    Vec2 targetOffsetMax{};

    // As drawn.
    Vec2 currentMinMaxOffet{};
};

// Where a curve's control point lies.
struct BezierBend {
    void Fields(FieldList& fields);

    // Its x is this share of the sum of the two ends: 0.5 is halfway.
    float percentMoveBezierDistancePos2 = 0;
    // Its height in the world.
    Vec2 MinMaxBezierPosY{};
};

// The bullet curves to the opponent, bent up or down at random.
struct UltimateCheckMoveBezier : BezierBend {
    void Fields(FieldList& fields);

    bool isMoveBezier = false;
};

// After its last hit the bullet curves back to its owner.
struct UltimateCheckMoveBezierReturnBack : BezierBend {
    void Fields(FieldList& fields);

    bool isMoveBezierReturnBack = false;
    // On the speed of its animation.
    float timeScaleAnim = 0;
};

// After its last hit the bullet glances off the opponent, towards its owner's side.
struct UltimateCheckMoveBezierForce : BezierBend {
    void Fields(FieldList& fields);

    bool isMoveBezierForce = false;
    float timeScaleAnim = 1;
    Vec2 MinMaxMoveBezierForceDistanceEnemy{};

    // As drawn.
    float forceDistanceEnemy = 0;
};

// The bullet starts at `minScale` and grows.
struct UltimateCheckScale {
    void Fields(FieldList& fields);

    bool isScale = false;
    float scaleSpeed = 0;
    bool isRandomScaleSpeed = false;
    Vec2 randomValueScaleSpeed{};
    float minScale = 0.01f;
    float maxScale = 20;
};

// The bullet starts at an angle and swings level, and it hits along a ray.
struct UltimateCheckRotateAngle {
    void Fields(FieldList& fields);

    bool isRotateAngle = false;
    // It starts as it was aimed, not at `endAngle`.
    bool isLookingEnemy = false;
    bool isUp = false;
    bool isTGLoops = false;
    float durationRotateAngle = 0;
    // Degrees off level.
    float endAngle = 0;
};
