// The part of UltimateControlSkill that goes from one phase to the next.
#include "battle/fighter/BaseCharacter.h"
#include "skills/ultimates/control/UltimateControlSkill.h"

// The clock runs before the choice, so both branches see this frame's time. Moves whose phases
// wait for a contact, a bullet or a shot go by events, the others by the length of their
// animations.
void UltimateControlSkill::PlayAnim() {
    PhaseTimer() += Time::Delta();
    const UltimateCheckBasicState& state = State();
    if ((state.isFirstPrepare && state.isDash) || state.isTeleport || state.isBulletCheckHitEnemyControl ||
        state.isFirstFire)
        PlayByEvents();
    else
        PlayByTime();
}

// The last phase may outstay its animation: with durationOfAnim 1.2 and
// plusTimeOnCompleteUltimateSkill 0.3 it is over at 1.5 seconds, an earlier phase at 1.2.
bool UltimateControlSkill::IsPhaseOver() {
    const UltimateCheckNameAnim& animation = Phase().CheckNameAnim;
    return PhaseTimer() >= animation.durationOfAnim + (IsLastPhase() ? animation.plusTimeOnCompleteUltimateSkill : 0);
}

// The order of the branches matters: waiting for a contact comes before the end of the last phase,
// and that end before a pending hit.
void UltimateControlSkill::PlayByEvents() {
    UltimateCheckBasicState& state = State();
    // Measured against the front phase, because OpenMove may already have moved the index on for a
    // dash.
    const bool isPrepared = PhaseTimer() >= ControlStates.front().CheckNameAnim.durationOfAnim;
    if (isPrepared && !state.isHitOnEnemy && !state.isPlayAnimOnHitEnemy && !state.isFirstFire) {
        // A move that waits for its bullet does nothing here until EventCheckHitEnemy sets
        // isPlayAnimOnHitEnemy.
        if (!state.isBulletCheckHitEnemyControl) Approach();
    } else if (IsLastPhase() && IsPhaseOver()) {
        ReloadStateIde();
    } else if (std::exchange(state.isPlayAnimOnHitEnemy, false)) {
        Advance();
        if (state.isFirstFire && state.isDash) {
            Movement().isMove = state.isCheckHit = true;
            // The shot's contact is forgotten, so that the dash now starting gets a TouchFirst of
            // its own.
            state.isHitOnEnemy = false;
        } else {
            PhaseTimer() = 0;
        }
    } else if (IsPhaseOver() && state.isHitOnEnemy) {
        Advance();
        PhaseTimer() = 0;
    }
}

// The preparation is over. A dash now waits for its contact; a teleport counts as having made it.
void UltimateControlSkill::Approach() {
    UltimateCheckBasicState& state = State();
    if (state.isDash) PlaySound(SoundIndex::WALK);
    Movement().isMove = state.isDash && !state.isTeleport;
    state.isCheckHit = true;
    PlayPhase();
    PhaseTimer() = 0;
    // For a plain dash all three become false, and Step leaves PlayAnim alone until TouchFirst
    // sets isPlayAnim again. For a teleport all three become true, so the next frame can advance
    // at once.
    state.isPlayAnim = state.isHitOnEnemy = state.isPlayAnimOnHitEnemy = state.isTeleport;
}

// Phases follow one another by the clock. A pull that has caught nobody ends with its current
// phase, even when more phases follow.
void UltimateControlSkill::PlayByTime() {
    UltimateCheckBasicState& state = State();
    const bool hasPullMissed = state.isPullEnemy && !state.isHitOnEnemy;
    if (IsPhaseOver() && (IsLastPhase() || hasPullMissed)) {
        ReloadStateIde();
    } else if (std::exchange(state.isPlayAnimOnHitEnemy, false)) {
        // Plays the current phase without advancing, since OpenMove has already put an unprepared
        // dash on the phase meant for its contact.
        PlayPhase();
        PhaseTimer() = 0;
    } else if (IsPhaseOver()) {
        Advance();
        PhaseTimer() = 0;
    }
}

// On the last phase the index stays where it is, so this replays that phase and never runs past
// the list.
void UltimateControlSkill::Advance() {
    cacheAnimPhaseIndex = NextPhaseIndex();
    PlayPhase();
}

void UltimateControlSkill::PlayPhase() {
    owner->PlayAnimation(Phase().CheckNameAnim.nameAnim, Phase().CheckNameAnim.isLoop);
    CheckSpawnBulletOrCombatOrTeleport();
}

// Copies the phase's switches into the members that Step reads. They are copies because the steps
// use them up: TeleportInEnemy and FlyMove clear theirs and TurnAround counts runTurnTime down,
// while the phase keeps its values. An index change without this call leaves the former phase's
// steps running.
void UltimateControlSkill::CheckSpawnBulletOrCombatOrTeleport() {
    const ControlStateUltimate& phase = Phase();
    isCombatEnemy = phase.CheckCombatEnemy.isCombatEnemy;
    TakeHitsAndSounds(isCombatEnemy ? phase.CheckCombatEnemy.CheckSoundAndHitData
                                    : CheckStateManager->CheckSoundAndHitData);
    if (isCombatEnemy) isSpawnHitFxInEnemy = phase.CheckCombatEnemy.isSpawnHitFxInEnemy;

    isSpawnBullet = phase.CheckSpawnBullet.isSpawnBullet;
    isTeleportToEnemy = phase.CheckTeleportToEnemy.isTeleportToEnemy;
    isRunThrough = phase.CheckRunThrough.isRunThrough;
    runTurnTime = phase.CheckRunThrough.runTurnTime;
    isFlyMove = phase.CheckFlyMove.isFlyMove;
    State().isPullEnemy = phase.isPullEnemy;
    if (skeletonGhost && CheckStateManager->CheckSkeletonGhost.isIndexPhase)
        skeletonGhost->ghostingEnabled = phase.isGhostingEnabled;
}
