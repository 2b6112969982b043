/*
 * Holds a fighter in a pose that runs on time instead of input. Each EnterState sets the pose and
 * its sound or clock, and ExcuseState advances that clock. Victory uses it to delay a celebration,
 * while the assistant jumps count mAnimTime down and then go to nullState.
 */
#include "battle/states/PoseStates.h"

#include "battle/camera/BattleCamera.h"
#include "engine/draw/Camera.h"

namespace {

constexpr float WinFreezeSeconds = 1.5f;
constexpr float JumpInSeconds = 0.18f;
constexpr float JumpOutSeconds = 0.25f;

}  // namespace

void CharacterDeadState::EnterState() {
    Begin();
    PlaySound(SoundIndex::DEAD);
    mParent.PlayAnimation(AnimationIndex::DEAD);
    mParent.UpdateFacingEnemy();
}

void CharacterWinState::EnterState() {
    Begin();
    mParent.StopFacingEnemy();
    mHasCelebrated = false;
}

void CharacterWinState::ExcuseState() {
    mRunStateTime += Time::Delta();
    const std::string& celebration = Level().flourishes.win;
    // The exchange stands last, so the flag is set only once there is a celebration and the freeze
    // is over. From then on it keeps the flourish from starting again.
    if (celebration.empty() || mRunStateTime < WinFreezeSeconds || std::exchange(mHasCelebrated, true)) return;
    // The frozen pose has to be released before the flourish can play.
    mParent.StopCustomAnim();
    mParent.ResumeAnimators();
    mParent.PlayFlourish(celebration);
}

void CharacterAssistJumpState::BeginJump(int animation, float seconds, SoundIndex sound) {
    Begin();
    mParent.PlayAnimation(animation);
    PlaySound(sound);
    mAnimTime = seconds;
    mParent.ForceFacingEnemy();
}

void CharacterAssistJumpState::CheckNextState() {
    if (mAnimTime <= 0) mParent.ChangeState(mParent.nullState);
}

void CharacterAssistJumpInState::EnterState() {
    // The fighter is placed before it is shown, so it is not seen at its old spot, and before
    // BeginJump turns it towards the enemy.
    mParent.Obj().SetPosition(EntryPoint());
    mParent.ShowCharacter();
    BeginJump(AnimationIndex::TELEPORT_SHOW, JumpInSeconds, SoundIndex::START_BATTLE);
}

// In the place of the fighter that it joins; after a defeat, halfway to the view's edge, away from the opponent.
Vec2 CharacterAssistJumpInState::EntryPoint() const {
    const Ref<BaseCharacter> current = mParent.BattleInfo->CurrentCharacter();
    if (current->HP() > 0) {
        // An assistant arrives where the current fighter stands. Any other fighter takes the place
        // of the last one, or of the current one if there is no last.
        const Ref<BaseCharacter> last = mParent.IsAssist() ? nullptr : mParent.BattleInfo->LastCharacter();
        return (last ? last : current)->Obj().Position();
    }
    const BattleCamera& camera = BattleCamera::I();
    const float center = camera.MainCamera().Obj().Position().x;
    // An opponent right of the centre selects the left edge; one left of it, or exactly on it,
    // selects the right. The height is that of the defeated fighter.
    const float edge = mParent.Opponent().Obj().Position().x > center ? camera.GetLeft() : camera.GetRight();
    return {center + edge / 2, current->Obj().Position().y};
}

void CharacterAssistJumpOutState::EnterState() {
    BeginJump(AnimationIndex::TELEPORT_HIDE, JumpOutSeconds, SoundIndex::TELEPORT);
}

void CharacterAssistJumpOutState::CheckNextState() {
    // Hides the fighter on the same check that leaves the state, so it stays visible for the whole
    // animation.
    if (mAnimTime <= 0) mParent.HideCharacter();
    CharacterAssistJumpState::CheckNextState();
}
