// The fighter's side of a data-driven ultimate. It plays the owner's phases and runs their steps, holds the opponent
// still until the first hit, and tells the ultimate state when the move is over. The work is split over
// UltimateControlSkill.cpp (opening and end), ControlPhases.cpp, ControlSteps.cpp and ControlHits.cpp.
#pragma once

#include "engine/tween/Tween.h"
#include "skills/ultimates/SkillVariable.h"
#include "skills/ultimates/records/ControlStateUltimate.h"

class UltimateControlSkill : public SkillVariable {
public:
    void Fields(FieldList& fields) override;
    void StartSkill(Ref<BaseCharacter> owner_) override;
    void OnDestroy() override;

    // Ends the move.
    void ReloadStateIde();

    // Without any, the controller does nothing.
    std::vector<ControlStateUltimate> ControlStates;
    // The longest that the opponent is held still, in seconds.
    float durationToTimeScale = 3;

private:
    void Step() override;

    // Opening and end
    void SetOriginalVariable() override;
    // Whatever the template says, the move starts at rest and without a contact.
    void SetOriginalVariable(ControlStateUltimate& firstPhase);
    void CheckControlStates();
    void SetDataStarRun();
    void OpenMove();
    void Freeze();
    Routine CheckEnemySlowMotionWhenUltimatePrepare(float seconds);
    void Thaw(bool isHitKill);
    void EventCheckHitEnemy() { State().isPlayAnimOnHitEnemy = true; }
    void EventHideChar();
    void CheckEnemyDead();
    void CheckInterruptSkill();
    // Takes the controller away without a word to the state.
    void Abandon();
    void TidyUp();

    // Phases
    ControlStateUltimate& Phase() { return ControlStates[cacheAnimPhaseIndex]; }
    bool IsLastPhase() const { return cacheAnimPhaseIndex + 1 == int(ControlStates.size()); }
    int NextPhaseIndex() const { return cacheAnimPhaseIndex + (IsLastPhase() ? 0 : 1); }
    float& PhaseTimer() { return CheckTimeDelta.timeDeltaToAnimOnComplete; }
    bool IsPhaseOver();
    void PlayAnim();
    void PlayByEvents();
    void PlayByTime();
    void Approach();
    void PlayPhase();
    void Advance();
    void CheckSpawnBulletOrCombatOrTeleport();

    // Steps
    void MovingDash();
    void SpawnBullet();
    void TeleportInEnemy();
    void RunThrough();
    void TurnAround();
    void FlyMove();
    void FollowOwner();

    // Hits
    void DurationMultiHit();
    void NextMultiHitStage();
    void CheckHit();
    // False when this contact only moves the phases on, and deals nothing yet.
    bool TouchFirst();
    void Damage(const SkillContact& contact);
    void ThrowDebris();

    bool isTeleportToEnemy = false;
    bool isRunThrough = false;
    bool isFlyMove = false;
    int runTurnTime = 0;
    Ref<BaseCharacter> mFrozen;
    Tween mFlight;
};
