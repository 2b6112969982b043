// The configuration of one data-driven ultimate or of one of its bullets: a record for each feature, which also
// holds that feature's state while the move runs.
#pragma once

#include <array>
#include <memory>

#include "battle/fighter/StateData.h"
#include "battle/skill/UltimateCheckNameAnim.h"
#include "skills/ultimates/records/FlightRecords.h"
#include "skills/ultimates/records/HitRecords.h"

struct UltimateCheckStateManager;

// The current stage of a hit in stages: before the first contact, after it, or with the last hit armed.
using StepFlags = std::array<bool, 3>;

// A configuration that a bullet can adopt and keep after its spawner has gone. A copy is a configuration of its
// own, so nothing that a move writes reaches the template.
class SharedConfiguration {
public:
    SharedConfiguration();
    SharedConfiguration(const SharedConfiguration& other);
    SharedConfiguration& operator=(const SharedConfiguration& other);

    void Fields(FieldList& fields);

    UltimateCheckStateManager* operator->() const { return record.get(); }

    std::shared_ptr<UltimateCheckStateManager> record;
};

struct UltimateSkillBulletMoveState {
    void Fields(FieldList& fields);

    Projectile projectile;
    SharedConfiguration CheckStateManager;
};

struct UltimateCheckSpawnBullet {
    void Fields(FieldList& fields);
    void ConvertFrames();

    bool isSpawnBullet = false;
    std::vector<UltimateSkillBulletMoveState> bullet;
    std::vector<int> frameToSpawnBullet;
};

// The bullet's offset counts from the opponent, and may be drawn between two corners.
struct UltimateCheckSpawnProjectileInEnemy {
    void Fields(FieldList& fields);

    bool isSpawnProjectileInEnemy = false;
    bool isRandomSpawnProjectileInEnemy = false;
    Vec2 randomSpawnInEnemyPointMin{};
    Vec2 randomSpawnInEnemyPointMax{};
};

// A beam: it lasts a set time, and goes when its owner is hit.
struct UltimateCheckKameha {
    void Fields(FieldList& fields);

    bool isKameha = false;
    float durationToKameha = 0;
};

struct UltimateCheckSkeletonGhost {
    void Fields(FieldList& fields);

    bool isEnableSkeleGhost = false;
    // Each phase says whether the after-image shows.
    bool isIndexPhase = false;
    float spawnInterval = FramesToSeconds(1);
    int maximumGhosts = 10;
    int fadeSpeed = 10;
    Color skeleGhostColor;
};

struct UltimateCheckBasicState {
    void Fields(FieldList& fields);

    // How the controller opens: after a first phase that the opponent must watch, or one that fires; with a dash,
    // a pull or teleports.
    bool isFirstPrepare = false;
    bool isFirstFire = false;
    bool isDash = false;
    bool isPullEnemy = false;
    bool isTeleport = false;
    // The controller waits for its bullet's report. A bullet reports when its entry has `isBulletCheckHit`.
    bool isBulletCheckHitEnemyControl = false;
    bool isBulletCheckHit = false;
    // The owner is untouchable and its phases wait while its bullet flies.
    bool isHideMove = false;
    // It serves a normal shot or the combo's last step, and so freezes nobody.
    bool isNormalSkill = false;
    bool isCombo4 = false;
    // Whether it hits now, and with what.
    bool isCheckHit = false;
    bool isFinalHit = false;
    bool isStunHit = false;
    // A bullet goes when its animation completes; outlives its hits; passes through beams.
    bool isDepawnOnComplete = false;
    bool isMoveThrough = false;
    bool isBulletOfCombat = false;
    // A bullet rides on the opponent until its second animation.
    bool isHoleToSpawnBullet = false;
    // A bullet plays all its animations in turn, and then goes.
    bool isMultiAnim = false;
    bool isSpawnHitFxInEnemy = false;
    // Cleared on a bullet's template, the bullet uses its own configuration instead of waiting for its spawner's.
    bool isStartRun = true;

    // The first hit has thawed the opponent.
    bool isTurnSkeleTimeScale = false;
    // A multi-hit bullet has yet to touch.
    bool isMoveSlow = false;
    bool isHitOnEnemy = false;
    bool isPlayAnim = false;
    bool isPlayAnimDelayHit = false;
    // A contact, or a bullet's report, asks for the next phase.
    bool isPlayAnimOnHitEnemy = true;
    StepFlags isNextActionMultiHit{};
    StepFlags isNextActionDelayHit{};
    Vec2 moveDirection{};
    // A bullet's curve: start, control point and end.
    Vec2 Pos1{}, Pos2{}, Pos3{};
};

struct UltimateCheckStateManager {
    void Fields(FieldList& fields);

    std::vector<UltimateCheckNameAnim> CheckNameAnims;
    UltimateCheckCollider CheckCollider;
    UltimateCheckBasicState CheckBasicState;
    UltimateCheckKameha CheckKameha;
    UltimateCheckMove CheckMove;
    UltimateCheckMovePosAmplitudeY CheckMovePosAmplitude_Y;
    UltimateCheckMoveModeBird CheckMoveModeBird;
    UltimateCheckMoveDirection CheckMoveDirection;
    UltimateCheckMoveRandomDirection CheckMoveRandomDirection;
    UltimateCheckMoveBezier CheckMoveBezier;
    UltimateCheckMoveBezierReturnBack CheckMoveBezierReturnBack;
    UltimateCheckMoveBezierForce CheckMoveBezierForce;
    UltimateCheckScale CheckScale;
    UltimateCheckMultiHit CheckMultiHit;
    UltimateCheckSpawnProjectileInEnemy CheckSpawnProjectileInEnemy;
    UltimateCheckBulletExplosionOnGround CheckBulletExplosionOnGround;
    UltimateCheckDelayHit CheckDelayHit;
    UltimateCheckRotateAngle CheckRotateAngle;
    UltimateCheckCombatEnemy CheckCombatEnemy;
    UltimateCheckSpawnBullet CheckSpawnBullet;
    UltimateCheckSpamEffect checkSpamEffect;
    UltimateCheckSkeletonGhost CheckSkeletonGhost;
    UltimateCheckSoundAndHitData CheckSoundAndHitData;
};
