/*
 * Turns the controller's input into standing, walking, jumping, dashing and teleporting.
 * ExcuseState moves or poses the body, and CheckNextState chooses the next state, with the order
 * of its tests deciding which button wins. Standing and walking share the landing flag on the
 * fighter, and whichever shows the landing first clears it. The teleport steps through mPhase and
 * restarts its clock when the fighter reappears.
 */
#include "battle/states/MovementStates.h"

#include "app/GlobalInfo.h"
#include "battle/Chance.h"

namespace {

// The stick jumps from 30 degrees above level.
constexpr float JumpTilt = 0.5f;
constexpr float BackDashSpeedShare = 0.8f;
constexpr float NearestTeleport = 13;
constexpr float FarthestTeleport = 19;
constexpr int EvenChance = 50;

}  // namespace

void FootworkState::ShowJumpOrStand() const {
    // A falling fighter matches neither this test nor the grounded one below, so it keeps the pose
    // it has.
    if (IsJumping() && Body().IsRising()) mParent.PlayAnimation(AnimationIndex::JUMP);
    if (!Body().IsGrounded()) return;
    mParent.PlayAnimation(AnimationIndex::IDLE, true);
    ShowDueLanding();
}

void FootworkState::ShowDueLanding() const {
    if (!Body().IsGrounded() || !mParent.isSpawnLandingFX) return;
    Effects().SpawnLandingFX();
    // Clearing the flag keeps the idle and move states from both showing the same landing.
    mParent.isSpawnLandingFX = false;
}

void CharacterIdleState::ExcuseState() {
    mParent.UpdateFacingEnemy();
    ShowJumpOrStand();
    CountBlockDelay();
}

void CharacterIdleState::CheckNextState() {
    const Controller& input = Input();
    // Guarding beats the ultimate, then come the assistant, attacks, walking and teleport. A
    // TryUltimate that returns false lets the later buttons have their turn.
    if (WantsPermittedBlock()) {
        GoGuard();
    } else if (input.ultimate && Body().IsGrounded() && mParent.TryUltimate()) {
        RestartBlockDelay();
    } else if (input.assist_ultimate && Body().IsGrounded() && mParent.BattleInfo->CanRequestAssist()) {
        mParent.BattleInfo->RequestAssist();
    } else if (AnswerAttackButtons()) {
        // An attack button can be answered without leaving this state, and then the block delay
        // keeps running.
        if (!IsCurrent()) RestartBlockDelay();
    } else if (input.IsMoving()) {
        mParent.ChangeState(mParent.moveState);
    } else if (input.teleport) {
        TeleportOrSwitch();
    }
}

// Jump is asked for again on each rising frame, even with the stick released; its sound plays only
// when the call returns true.
void CharacterMoveState::ExcuseState() { Advance(Input().moveX, Input().moveY > JumpTilt || Body().IsRising()); }

void CharacterMoveState::Advance(float direction, bool jump) {
    if (jump) {
        if (Body().Jump({direction * GlobalInfo::CharacterJump.x, GlobalInfo::CharacterJump.y}))
            PlaySound(SoundIndex::JUMP);
    } else if (Body().IsGrounded())
        Body().Move({direction * mMoveSpeed * Time::Delta(), 0});
    // Facing is settled before the animation, because forward and back are judged against
    // isFacingRight. Walking left while facing right shows MOVE_BACK.
    mParent.UpdateFacingEnemy();
    UpdateAnimation(direction);
}

void CharacterMoveState::UpdateAnimation(float direction) {
    SetWalkSound(!IsJumping() && direction != 0);
    if (IsJumping()) {
        ShowJumpOrStand();
    } else if (direction != 0) {
        const bool forward = (direction > 0) == mParent.isFacingRight;
        mParent.PlayAnimation(forward ? AnimationIndex::MOVE_FORWARD : AnimationIndex::MOVE_BACK, true);
    }
}

void CharacterMoveState::SetWalkSound(bool playing) {
    // Called on each frame of walking, so it acts only on a change; otherwise the sound would
    // start over every frame.
    if (std::exchange(mIsWalkSoundPlaying, playing) == playing) return;
    if (playing)
        PlaySound(SoundIndex::WALK);
    else
        StopWalkSound();
}

void CharacterMoveState::CheckNextState() {
    // Done before the tests below, which may leave the state with the landing still unshown.
    ShowDueLanding();
    if (Input().blockHold && Body().IsGrounded()) return GoGuard();
    if (AnswerAttackButtons()) return;
    if (Input().teleport)
        TeleportOrSwitch();
    else if (!Input().IsMoving())
        GoIdle();
}

void CharacterDashState::EnterState() {
    Begin();
    PlaySound(SoundIndex::DASH);
    const float facing = mParent.isFacingRight ? 1 : -1;
    const bool forward = Input().moveX * facing >= 0;
    // Fixed for the whole dash, so the stick cannot steer it later. Facing left with the stick to
    // the right and a speed of 30 gives 30 * -1 * -0.8 = 24, a slower dash to the right. A centred
    // stick counts as forward.
    mSpeed = mStateData->speed * facing * (forward ? 1 : -BackDashSpeedShare);
    mParent.PlayAnimation(forward ? AnimationIndex::MOVE_FORWARD : AnimationIndex::MOVE_BACK, true);
    Effects().ShowDash(true, forward);
}

void CharacterDashState::ExcuseState() {
    mRunStateTime += Time::Delta();
    Body().Move({mSpeed * Time::Delta(), 0});
}

void CharacterDashState::CheckNextState() {
    if (Input().blockHold && Body().IsGrounded()) return GoGuard();
    if (Input().charge && Body().IsGrounded()) return mParent.ChangeState(mParent.chargeEnergyState);
    // An attack may cut the dash short at any time, while walking and standing have to wait for
    // endTime.
    if (!AnswerAttackButtons() && mRunStateTime > mStateData->endTime)
        mParent.ChangeState(Input().IsMoving() ? mParent.moveState : mParent.idleState);
}

void CharacterTeleportState::EnterState() {
    // CheckNextState calls this again to chain another teleport, so each round costs its KI anew
    // and starts hidden.
    Begin();
    mPhase = Phase::Hidden;
    mContinueAtk = false;
    mParent.PlayAnimation(AnimationIndex::TELEPORT_HIDE);
    PlaySound(SoundIndex::TELEPORT);
    mParent.SetKI(mParent.KI() - Data().kiCost);
}

void CharacterTeleportState::ExcuseState() {
    // waitTime is served twice, once hidden and once shown, as Reappear sets the clock back to
    // zero. Strike does not, so endTime counts from the reappearance: with waitTime 0.2 and
    // endTime 0.8 the blow starts about 0.4 s after entry and the move ends at about 1.0 s.
    if (mRunStateTime > Data().waitTime) {
        if (mPhase == Phase::Hidden)
            Reappear();
        else if (mPhase == Phase::Shown)
            Strike();
    }
    mRunStateTime += Time::Delta();
}

void CharacterTeleportState::Reappear() {
    const float distance = Random::Range(NearestTeleport, FarthestTeleport);
    // With the opponent at x 5 and a distance of 15 the fighter appears at -10 or 20, at the
    // opponent's height.
    Body().Teleport(mParent.Opponent().Obj().Position() + Vec2(Chance(EvenChance) ? -distance : distance, 0));
    mParent.UpdateFacingEnemy();
    mParent.PlayAnimation(AnimationIndex::TELEPORT_SHOW);
    PlaySound(SoundIndex::TELEPORT);
    mRunStateTime = 0;
    mPhase = Phase::Shown;
}

void CharacterTeleportState::Strike() {
    // The opponent may have crossed over since the reappearance, so the facing is updated again
    // before the side is read.
    mParent.UpdateFacingEnemy();
    const bool behind = mParent.GetOpDirection().x < 0;
    mParent.PlayAnimation(behind ? AnimationIndex::TELEPORT_ATK_BACK : AnimationIndex::TELEPORT_ATK_FORWARD);
    mPhase = Phase::Attacking;
}

void CharacterTeleportState::CheckNextState() {
    if (mRunStateTime > Data().endTime) {
        if (mContinueAtk)
            EnterState();
        else
            GoIdle();
    } else if (mRunStateTime > Data().changeTime && mPhase == Phase::Attacking && Input().teleport && CanEnterState()) {
        // The press is only remembered here; the next round starts once endTime has passed.
        mContinueAtk = true;
    }
}
