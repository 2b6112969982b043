/*
 * Runs an ultimate as a list of phases, from the opening to the clean-up. StartSkill resets the
 * state, plays the first phase and lets OpenMove decide whether the owner moves at once and
 * whether the opponent is frozen. From then on Step drives everything: the phase clock sets the
 * switches, and the steps and the hit test obey them. The phases, steps and hits talk to each
 * other through the flags in State(), so the order within a frame matters. Each way out passes
 * through TidyUp, which can run more than once.
 */
#include "skills/ultimates/control/UltimateControlSkill.h"

#include "battle/ai/AIControl.h"
#include "battle/fighter/BaseCharacter.h"
#include "battle/skill/UltimateCheckOwnerEvent.h"

REGISTER_COMPONENT(UltimateControlSkill);

namespace {

// Lets a fighter that was held still act again. After a hit the computer forgets what it had planned.
void CheckStayHold(BaseCharacter& fighter, bool isHitKill) {
    // A fighter that is not paused is left alone, so a second call cannot disturb what it is doing
    // by then.
    if (!std::exchange(fighter.isPause, false)) return;
    const Ref<AIControl> aIControl = fighter.GetComponent<AIControl>();
    if (!aIControl) return;
    if (isHitKill) aIControl->ForceStopTask();
    aIControl->IdleStateThinking();
}

}  // namespace

void UltimateControlSkill::Fields(FieldList& fields) {
    SkillVariable::Fields(fields);
    fields.Add("ControlStates", ControlStates);
    fields.Add("durationToTimeScale", durationToTimeScale);
    // PlayByEvents starts such a dash by advancing out of the firing phase; with a single phase
    // there would be nothing to advance to.
    fields.Check(!(State().isFirstFire && State().isDash) || ControlStates.size() > 1,
                 "a dash that fires first needs a second phase");
}

void UltimateControlSkill::StartSkill(Ref<BaseCharacter> owner_) {
    SkillVariable::StartSkill(owner_);
    PlaySound(CheckStateManager->CheckSoundAndHitData.startSound);
    collider2D = GetComponent<Collider>();
    SetOriginalVariable();
    SetOriginalVariableTimeDelta();
    // Phase() indexes the list without a check, so an empty one must stop here. Step and TidyUp
    // guard themselves in the same way.
    if (ControlStates.empty()) return;
    SetOriginalVariable(Phase());
    CheckControlStates();
}

// Clears what an earlier start may have left behind, such as a runTurnTime of -1, before PlayPhase
// loads the first phase's switches.
void UltimateControlSkill::SetOriginalVariable() {
    SkillVariable::SetOriginalVariable();
    isTeleportToEnemy = isRunThrough = isFlyMove = false;
    runTurnTime = 0;
}

// Must run before OpenMove, which turns some of these flags on again. The climb goes back to 0
// because SpawnBullet adds to it in the configuration itself, and RunThrough later heads for
// backupPos.
void UltimateControlSkill::SetOriginalVariable(ControlStateUltimate& firstPhase) {
    Movement().isMove = State().isCheckHit = State().isHitOnEnemy = State().isPlayAnimOnHitEnemy = false;
    if (firstPhase.CheckSpawnBullet.isSpawnBullet)
        CheckStateManager->CheckMovePosAmplitude_Y.currentMoveOffsetSpawn_Y = 0;
    firstPhase.CheckRunThrough.backupPos = Obj().Position();
}

// PlayPhase comes before OpenMove for two reasons: OpenMove reads the isPullEnemy and isRunThrough
// that it loads, and may move the index on, after which the first phase would not be played.
void UltimateControlSkill::CheckControlStates() {
    SetDataStarRun();
    const Vec2 toOpponent = owner->GetOpDirection();
    // With both fighters at the same x the direction would be 0 and a dash would stand still, so
    // the facing takes its place.
    State().moveDirection = toOpponent.x != 0 ? toOpponent : Vec2(OwnerFacing(), 0);
    Movement().currentMoveSpeed = Movement().moveSpeed * Movement().percentMoveSlow;
    PlayPhase();
    ResetAllIsNextPhase(State().isNextActionDelayHit);
    OpenMove();
}

void UltimateControlSkill::SetDataStarRun() {
    State().isPlayAnim = true;
    // Listeners, animation lengths and frame conversions are set up on the first start; a later
    // one only turns the animation on again.
    if (!IsFirstStart()) return;
    Hub().eventCheckHitEnemy.Set(this, &UltimateControlSkill::EventCheckHitEnemy);
    Hub().eventReloadStateIdle.Set(this, &UltimateControlSkill::ReloadStateIde);
    Hub().eventHideCharacter.Set(this, &UltimateControlSkill::EventHideChar);
    skeletonAnim = owner->Skeleton();
    for (ControlStateUltimate& phase : ControlStates) {
        GetDurationOfAnim(phase.CheckNameAnim);
        phase.CheckCombatEnemy.ConvertFrames();
        phase.CheckSpawnBullet.ConvertFrames();
    }
    SetUpGhost(!CheckStateManager->CheckSkeletonGhost.isIndexPhase);
}

// Sorts the move by its flags. An unprepared dash or run-through sets off at once with the phase
// clock stopped; a prepared dash waits for Approach; an unprepared pull moves while its animation
// runs. A move that fires first does neither, and freezes the opponent only if it teleports.
void UltimateControlSkill::OpenMove() {
    UltimateCheckBasicState& state = State();
    const bool isOrdinaryAttack = state.isNormalSkill || state.isCombo4;
    bool freezes = state.isTeleport;

    if (!state.isFirstFire && !state.isPullEnemy) {
        // A normal skill without dash or preparation, for example, leaves the opponent free, while
        // the same skill with a dash freezes it.
        freezes |= state.isFirstPrepare || state.isDash || !(isOrdinaryAttack || state.isHideMove);
        // A dash skips to the phase that its contact will play.
        if (state.isDash) cacheAnimPhaseIndex = NextPhaseIndex();
        if (!state.isFirstPrepare && (state.isDash || isRunThrough)) {
            freezes |= !isOrdinaryAttack;
            Movement().isMove = state.isDash;
            state.isCheckHit = true;
            state.isPlayAnim = false;
            PlaySound(SoundIndex::WALK);
        }
    } else if (!state.isFirstFire && !state.isDash && !state.isFirstPrepare) {
        Movement().isMove = state.isCheckHit = true;
    }
    if (state.isHideMove) {
        hold.DisableBody(*owner);
        // The phase clock waits until EventHideChar brings the body back.
        state.isPlayAnim = false;
    }
    if (freezes) StartRoutine(CheckEnemySlowMotionWhenUltimatePrepare(durationToTimeScale));
}

Routine UltimateControlSkill::CheckEnemySlowMotionWhenUltimatePrepare(float seconds) {
    Freeze();
    // This is the upper limit. If a hit thaws the opponent earlier, mFrozen is already empty and
    // the later Thaw wakes nobody.
    co_await Seconds(seconds);
    Thaw(false);
}

void UltimateControlSkill::Freeze() {
    // The listener is registered under the owner and captures the owner, not this controller, so
    // it does not depend on how long the controller lives.
    if (!Hub().eventCheckStayHold.IsSet())
        Hub().eventCheckStayHold.Set(
            owner, [fighter = owner](bool isHitKill) { CheckStayHold(fighter->Opponent(), isHitKill); });
    // Remembered so that Thaw wakes the very fighter that was frozen here.
    mFrozen = Opponent();
    hold.Freeze(*mFrozen);
}

// Called by the first hit, by the timer and by TidyUp. Emptying mFrozen in the exchange makes the
// first of them the one that wakes the fighter.
void UltimateControlSkill::Thaw(bool isHitKill) {
    // A fighter that is not live is going with the battle, and has nobody left to think about.
    if (const Ref<BaseCharacter> fighter = std::exchange(mFrozen, {}); fighter && fighter->IsLive())
        CheckStayHold(*fighter, isHitKill);
    hold.Release(FighterHold::Kind::Freedom);
}

void UltimateControlSkill::EventHideChar() {
    hold.Release(FighterHold::Kind::Body);
    State().isPlayAnim = true;
}

// PlayAnim goes first because it may change the phase, and with it the switches tested below. The
// movements come before CheckHit, so that the collider is cast from where this frame has put it.
void UltimateControlSkill::Step() {
    if (!IsStarted || ControlStates.empty()) return;
    // The opponent's own ultimate does not stop this one's animation.
    if (skeletonAnim && skeletonAnim->timeScale <= 0) skeletonAnim->timeScale = 1;

    if (State().isPlayAnim) PlayAnim();
    if (CheckStateManager->CheckMultiHit.isMultiHit) DurationMultiHit();
    if (Movement().isMove) MovingDash();
    if (isCombatEnemy) HitCombatEnemy(Phase().CheckCombatEnemy, cacheCombatIndex);
    if (isSpawnBullet) SpawnBullet();
    if (isTeleportToEnemy) TeleportInEnemy();
    if (isRunThrough) RunThrough();
    if (isFlyMove) FlyMove();
    if (State().isNormalSkill) FollowOwner();
    if (State().isCheckHit) CheckHit();
    CheckEnemyDead();
    CheckInterruptSkill();
}

// Leaves without SkillMessage::End, whereas CheckHit sends it when its own blow has killed.
void UltimateControlSkill::CheckEnemyDead() {
    if (Opponent().isDead()) Abandon();
}

void UltimateControlSkill::CheckInterruptSkill() {
    if (IsOwnerHit()) Abandon();
}

void UltimateControlSkill::ReloadStateIde() {
    // Sent before Abandon takes the controller apart. Without an owner there is nobody to report
    // for.
    if (owner) Tell(SkillMessage::End);
    Abandon();
}

void UltimateControlSkill::Abandon() {
    TidyUp();
    // The owner's own body comes back through hold.Release in TidyUp; this line sees to a living
    // opponent's collider.
    if (State().isHideMove && owner && !Opponent().isDead()) Opponent().bodyCollider->SetEnabled(true);
    State().isHitOnEnemy = false;
    Obj().Destroy();
}

// Covers a removal that did not come through Abandon. After Abandon it tidies a second time.
void UltimateControlSkill::OnDestroy() {
    TidyUp();
    SkillVariable::OnDestroy();
}

// The flight is killed first, or it would go on moving the owner after the controller has gone.
// What follows the guard needs both an owner and a current phase.
void UltimateControlSkill::TidyUp() {
    mFlight.Kill();
    StopGhost();
    Thaw(false);
    hold.Release();
    if (!owner || ControlStates.empty()) return;
    if (State().isDash || Phase().CheckRunThrough.isRunThrough) owner->audioHandle->StopSound(SoundIndex::WALK);
    owner->isAssistUltimateSkillState = false;
}
