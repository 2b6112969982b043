// The part of UltimateControlSkill that moves the fighters and fires bullets.
#include "battle/fighter/BaseCharacter.h"
#include "battle/fighter/FighterPhysicController.h"
#include "battle/skill/UltimateCheckOwnerEvent.h"
#include "skills/ultimates/control/UltimateControlSkill.h"
#include "skills/ultimates/control/UltimateMove.h"

namespace {

// A dash that comes this near to the view's edge has missed.
constexpr float DashEdge = 15;
// The passes that are left when a run-through arms each of these.
constexpr int FinalPass = 1;
constexpr int StunPass = 2;

}  // namespace

// Takes this object along with the owner's body, and with it the collider that CheckHit casts.
void UltimateControlSkill::FollowOwner() { Obj().SetPosition(owner->bodyTrans->Position()); }

// A pull moves the opponent instead of the owner, with the speed negated: with moveDirection.x 1
// and speed 12 the opponent travels at -12, back towards the owner. This object stays put
// meanwhile.
void UltimateControlSkill::MovingDash() {
    if (State().isPullEnemy) {
        UltimateMove::DashMove(State().moveDirection, Opponent(), -Movement().currentMoveSpeed);
    } else {
        UltimateMove::DashMove(State().moveDirection, *owner, Movement().currentMoveSpeed);
        FollowOwner();
    }
    // A grinding dash carries on towards the edge. A pull that has caught hold goes nowhere, even from a corner.
    const bool hasArrived =
        State().isHitOnEnemy && (State().isPullEnemy || !CheckStateManager->CheckMultiHit.isMultiHit);
    // Tick comes first so that it is called on each frame of the movement, whatever the other two
    // tests say.
    if (Tick(CheckTimeDelta.timeDeltaToReloadStateId, LeaveSeconds) && !hasArrived &&
        IsOutOfView(owner->bodyTrans->Position().x, -DashEdge))
        ReloadStateIde();
}

void UltimateControlSkill::SpawnBullet() {
    // Null means that no bullet is due in this frame.
    const UltimateSkillBulletMoveState* entry = NextBullet(Phase().CheckSpawnBullet);
    if (!entry) return;

    const SharedConfiguration& bullet = entry->CheckStateManager;
    const UltimateCheckSpawnProjectileInEnemy& place = bullet->CheckSpawnProjectileInEnemy;
    ProjectileOptions options{.isMoveModeBird = bullet->CheckMoveModeBird.isMoveModeBird,
                              .isOnEnemy = place.isSpawnProjectileInEnemy};
    if (bullet->CheckMovePosAmplitude_Y.isMovePosAmplitude_Y)
        options.moveOffsetSpawnY = bullet->CheckMovePosAmplitude_Y.currentMoveOffsetSpawn_Y;
    if (place.isRandomSpawnProjectileInEnemy)
        options.randomOffset = DrawBetween(place.randomSpawnInEnemyPointMin, place.randomSpawnInEnemyPointMax);
    Fire(*entry, options);
    Hub().eventBulletCheckHitEnemy.Raise(bullet->CheckBasicState.isBulletCheckHit);

    UltimateCheckMovePosAmplitudeY& climb = CheckStateManager->CheckMovePosAmplitude_Y;
    if (!climb.isMovePosAmplitude_Y) return;
    // The climb follows the shot, so the first bullet leaves from the starting height. The offset
    // itself grows: with valueToMoveAmplitude_Y 2 the object moves up by 2, then 4, then 6, unless
    // FollowOwner puts it back in between.
    climb.currentMoveOffsetSpawn_Y += climb.valueToMoveAmplitude_Y;
    Obj().Translate({0, climb.currentMoveOffsetSpawn_Y});
}

// Works through the phase's list of jumps, one at most in a frame. Each time is a wait that starts
// at the jump before: 0.5 and 0.3 give jumps at about 0.5 and 0.8 seconds. The index is checked
// against timeToTeleport alone, so targetTeleport must be at least as long.
void UltimateControlSkill::TeleportInEnemy() {
    const UltimateCheckTeleportToEnemy& teleports = Phase().CheckTeleportToEnemy;
    const int count = int(teleports.timeToTeleport.size());
    if (count == 0) return;
    float& timer = CheckTimeDelta.timeDeltaToTeleportEnemy;
    if (cacheTeleportIndex < count) {
        if (!Tick(timer, teleports.timeToTeleport[cacheTeleportIndex])) return;
        UltimateMove::Teleport(teleports.targetTeleport[cacheTeleportIndex++], *owner, Obj());
    }
    timer = 0;
    if (cacheTeleportIndex < count) return;
    // Clears the copy, not the phase's own switch, so the list runs once each time the phase is
    // played.
    isTeleportToEnemy = false;
    cacheTeleportIndex = 0;
}

// Runs the owner back and forth through the opponent while runTurnTime is 0 or more, then lets it
// leave. FollowOwner has to precede the distance tests, which read this object's position.
void UltimateControlSkill::RunThrough() {
    const UltimateCheckRunThrough& run = Phase().CheckRunThrough;
    owner->Obj().Translate({OwnerFacing() * Movement().currentMoveSpeed * Time::Delta(), 0});
    FollowOwner();
    owner->audioHandle->StopSound(SoundIndex::WALK);

    const auto isPast = [this](float x, float distance) {
        // Distance counts along the facing: facing -1, at x 6 with the mark at 10, the owner is (6
        // - 10) * -1 = 4 past it.
        return (Obj().Position().x - x) * OwnerFacing() >= distance;
    };
    const float opponentX = Opponent().bodyTrans->Position().x;
    if (runTurnTime >= 0 && isPast(opponentX, run.targetDistance)) TurnAround();
    if (runTurnTime >= 0) return;

    // Without a combat phase the owner runs back to where this object stood at the start, and the
    // move ends there.
    if (!isCombatEnemy && isPast(run.backupPos.x, 0)) {
        TurnAround();
        ReloadStateIde();
        if (State().isNormalSkill) owner->ChangeState(owner->idleState);
    } else if (isCombatEnemy && isPast(opponentX, run.targetDistance)) {
        TurnAround();
        // Only the index moves here. A touch has left isPlayAnimOnHitEnemy set, and that has
        // PlayByTime play the new phase.
        cacheAnimPhaseIndex = NextPhaseIndex();
        State().isPlayAnim = true;
        isRunThrough = false;
    }
}

void UltimateControlSkill::TurnAround() {
    // The first alone would leave an airborne owner running on for ever.
    owner->UpdateFacingEnemy();
    owner->ForceFacingEnemy();
    Obj().SetRight(-Obj().Right());
    // The flags use the count before it drops. Starting from 2, the first turn arms the stun hit,
    // the second the final hit, and the third, at 0, shuts the hit test and leaves -1, which ends
    // the passes. Reopening isCheckHit is what lets each pass hit again, as Damage closes it.
    State().isFinalHit = runTurnTime == FinalPass;
    State().isStunHit = runTurnTime == StunPass;
    State().isCheckHit = runTurnTime > 0;
    --runTurnTime;
}

// Starts the phase's flights one after another; target, isPosEnemy and durations must each have an
// entry for every timeAction that is used.
void UltimateControlSkill::FlyMove() {
    const UltimateCheckFlyMove& flights = Phase().CheckFlyMove;
    const int count = int(flights.target.size());
    if (count == 0) return;
    float& timer = CheckTimeDelta.timeDeltaToFlyMove;
    if (cacheFlyIndex < count && Tick(timer, flights.timeAction[cacheFlyIndex])) {
        hold.SuspendGravity(Opponent());
        const BaseCharacter& anchor = flights.isPosEnemy[cacheFlyIndex] ? Opponent() : *owner;
        // A flight still under way is dropped, so that two tweens never pull the owner at once.
        // The goal is fixed at this moment and does not follow an anchor that moves later.
        mFlight.Kill();
        mFlight = Tween::Move(owner->Obj(), anchor.Obj().Position() + flights.target[cacheFlyIndex],
                              flights.durations[cacheFlyIndex]);
        // A fighter's physics only looks for the floor after a move of its own, and the camera goes by what it finds.
        mFlight.SetEase(Ease::Linear).OnUpdate([body = owner->physicHandler] { body->ForceUpdateCollision(); });
        timer = 0;
        ++cacheFlyIndex;
    }
    FollowOwner();
    if (cacheFlyIndex < count) return;
    // Reached in the frame that starts the last flight; mFlight carries the owner on from there.
    hold.Release(FighterHold::Kind::Gravity);
    isFlyMove = false;
    timer = 0;
    cacheFlyIndex = 0;
}
