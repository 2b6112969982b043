/*
 * Tells each computer state when it has run its course and what follows. The checks read the run
 * time, hit flags or block timer kept by the state, then call the `AIControl` that holds the task.
 * The answer either keeps the state going or ends the task, which leads back to idle.
 */
#include "battle/ai/NpcStates.h"

#include "battle/Chance.h"

namespace {

constexpr int JumpChancePerFrame = 5;

}  // namespace

void NPCMoveState::ExcuseState() { Advance(mMoveDirection, Chance(JumpChancePerFrame)); }

void NPCAtkComboState::CheckNextState() {
    // A blow that landed or was guarded lets the combo end early, once `changeTime` has passed and
    // the animation has finished. A miss has to wait for `endTime`.
    const bool hasConnected = mRunStateTime > Data().changeTime && (mIsHitOP || mIsHitBlock);
    const bool isOver = mRunStateTime > Data().endTime || (hasConnected && HasAnimationFinished());
    if (isOver && !Ai().AtkComboThinking(mComboIndex, mIsHitOP, mIsHitBlock)) GoIdle();
}

void NPCNormalSkillState::CheckNextState() {
    // Firing again happens inside the same state, so there is no trip through idle between shots.
    if (mRunStateTime > Data().endTime && Ai().NormalMoveThinging()) ResetSkill();
}

void NPCNormalSkillState::ResetSkill() {
    BeginShot();
    PlaySound(SoundIndex::NORMAL_SKILL);
    mParent.ClearAnimation();
}

void NPCSuperSkillState::CheckNextState() {
    if (mRunStateTime > Data().EndTime) Ai().StrongAtkThinging();
}

void NPCCounterState::CheckNextState() {
    if (!IsOver()) return;
    if (mCounterActive)
        Ai().CounterThinging();
    else
        Ai().EndCurrentTask();
}

void NPCUltimateSkillState::ExitState() {
    // Clears the task without asking for a change of state, since this state is already being
    // left.
    Ai().CompleteTask();
    CharacterUltimateSkillState::ExitState();
}

void NPCBlockState::CheckNextState() {
    if (mBlockTime < 0) Ai().EndCurrentTask();
}

void NPCBlockState::ReloadState(const ReloadStateParam& message) {
    CharacterBlockState::ReloadState(message);
    Ai().BlockStateThinking();
}

void NPCTeleportState::CheckNextState() {
    if (mRunStateTime > Data().endTime && !Ai().DashAtkThinging()) Ai().EndCurrentTask();
}
