/*
 * Holds the steps that several states share: starting the clock, answering buttons, checking KI,
 * and spawning and starting skills. The count behind the block permission lives in `GlobalInfo`
 * and not in a state, so it carries over from an attack to whatever state comes next.
 */
#include "battle/states/CharacterState.h"

#include "app/GlobalInfo.h"
#include "battle/BattleHud.h"
#include "battle/skill/BaseSkill.h"
#include "battle/states/GuardStates.h"

void CharacterState::Begin() {
    StopWalkSound();
    mRunStateTime = 0;
}

void CharacterState::GoGuard() const { mParent.ChangeState(mParent.blockState); }

bool CharacterState::TryShot() const {
    if (!mParent.normalSkillState->CanEnterState()) return false;
    mParent.ChangeState(mParent.normalSkillState);
    return true;
}

// With both buttons pressed the shot wins, and the combo is not tried even if the shot is refused.
bool CharacterState::AnswerAttackButtons() const {
    if (Input().ki)
        TryShot();
    else if (Input().attack)
        mParent.ChangeState(mParent.atkComboState[0]);
    return Input().ki || Input().attack;
}

void CharacterState::TeleportOrSwitch() const {
    if (mParent.teleportState->CanEnterState())
        mParent.ChangeState(mParent.teleportState);
    else
        mParent.BattleInfo->SwitchCharacter(0, true);
}

bool CharacterState::CanPay(float kiCost) const {
    if (mParent.KI() >= kiCost) return true;
    // The HUD hears of either side's shortage; the argument is true when the fighter is not the
    // computer's.
    BattleHud::Current().eventNotEnougtKI.Raise(!mParent.IsComputer());
    return false;
}

void CharacterState::CountBlockDelay() { GlobalInfo::I().DeltaTimeToBlock += Time::Delta(); }

void CharacterState::RestartBlockDelay() { GlobalInfo::I().DeltaTimeToBlock = 0; }

bool CharacterState::WantsPermittedBlock() const {
    // The count grows only while a running state calls `CountBlockDelay`.
    return Input().blockHold && GlobalInfo::I().DeltaTimeToBlock >= GlobalInfo::durationToBlock;
}

Ref<Object> CharacterState::Spawn(const TimedSpawn& record, Vec2 direction) const {
    if (!record.prefab) return {};
    const Ref<Object> object = Effects().SpawnPrefab(record.prefab);
    object->SetPosition(mParent.CalculatorSpawnPosition(record.offset));
    // Two fighters at one x give no direction.
    object->SetRight(direction == Vec2() ? mParent.GetAtkDirection() : direction);
    return object;
}

void CharacterState::StartSkill(Ref<Object> object) const {
    if (const Ref<BaseSkill> skill = object ? object->GetComponent<BaseSkill>() : nullptr) skill->StartSkill(mParent);
}

void CharacterState::StartAfter(Ref<BaseSkill> skill, float delay, const Action& start) const {
    // Without a skill `start` is dropped as a whole, including any sound it would play.
    if (!skill) return;
    if (delay == 0) return start();
    skill->ForceOwner(mParent);
    mParent.After(delay, [skill, start] {
        // The skill may be destroyed during the delay, so its handle is tested again.
        if (skill) start();
    });
}
