/*
 * Chooses what a computer-controlled fighter does next and turns the choice into state changes.
 * While idle it draws a task from the chances in its table row, waits out a thinking delay and
 * carries the task out. `currentTask` keeps the intention across states, and the methods for
 * moving, combos, charging, blocking and the rest go on with it, swap it or end it. A change of
 * state can be postponed, and `CanThink` holds back further decisions until it has happened.
 * `InitData` must run before all this.
 */
#include "battle/ai/AIControl.h"

#include "app/GameManager.h"
#include "app/Session.h"
#include "battle/Chance.h"
#include "battle/ai/NpcStates.h"
#include "data/tables/ConfigDataManager.h"

REGISTER_COMPONENT(AIControl);

namespace {

// The shortest thinking delay, as a share of the row's.
constexpr float QuickestThought = 0.3f;
// Below the first the computer only fights by hand; below the second it thinks of charging.
constexpr float ScarceKi = 30;
constexpr float LowKi = 100;
constexpr float DelayAfterBlockedStep = 0.05f;
constexpr int FireAgainChance = 60;

}  // namespace

void AIControl::InitData() {
    mParent = Obj().GetComponentInParents<BaseCharacter>();
    currentTask = TaskIndex::None;
    // A copy of the row, drawn at a random level.
    aiParam = *ConfigDataManager::configAI->GetRecord(GameManager::RandomAILevel());
    // Not above zero, so the first idle step draws a fresh delay.
    mDelayThink = -1;
}

bool AIControl::CanThink() const { return !Session::I().OnTutorial && !mIsChangingState; }

float AIControl::GetOpDistance() const { return Distance(Obj().Position(), mParent->Opponent().Obj().Position()); }

// Even a delay of 0 goes through the timer. Callers have passed `CanThink`, so only one change
// waits at a time, and `mPendingChange` lets `ForceStopTask` call it off.
void AIControl::ExecuteState(BasicState* nextState, float delay) {
    mIsChangingState = true;
    mPendingChange = After(delay, [this, nextState] {
        mIsChangingState = false;
        mParent->ChangeState(nextState);
    });
}

// Goes through idle with the task already set, so nothing new is drawn and only the rest of the
// thinking delay, if any, is waited for. With `None`, idle picks afresh.
void AIControl::ForceChangeTask(TaskIndex task) {
    currentTask = task;
    mParent->ChangeState(mParent->idleState);
}

void AIControl::ForceStopTask() {
    currentTask = TaskIndex::None;
    mPendingChange.Stop();
    // The stopped timer would have cleared this; left set, it would keep the fighter from ever
    // thinking again.
    mIsChangingState = false;
}

void AIControl::IdleStateThinking() {
    if (!CanThink() || BaseCharacter::isTraining()) return;
    if (mParent->Opponent().isDead()) return mParent->ChangeState(mParent->winState);

    if (currentTask == TaskIndex::None) {
        // A row's delay of 1 gives 0.3 to 1 s. If the draw below yields no task, the next step
        // draws again but keeps this delay, which runs only while there is a task.
        if (mDelayThink <= 0) mDelayThink = Random::Range(QuickestThought * aiParam.think_delay, aiParam.think_delay);
        currentTask = GetNewTask();
        return;
    }
    mDelayThink -= Time::Delta();
    if (mDelayThink <= 0) CarryOutTask();
}

TaskIndex AIControl::GetNewTask() const {
    const bool canTransform = !mParent->isMaxPowerLevel();
    // At full energy an opponent already at its highest level settles it, whatever the draw says.
    if (mParent->IsMaxKi() && canTransform && (Chance(aiParam.transorm_rate) || mParent->Opponent().isMaxPowerLevel()))
        return TaskIndex::WantToTransform;

    const bool isFar = GetOpDistance() > aiParam.melee_range;
    if (isFar) {
        // The attack is chosen from afar on purpose: carrying it out starts by walking up to the
        // opponent.
        if (mParent->KI() < ScarceKi) return TaskIndex::WantToAtk;
        if (mParent->KI() < LowKi && Chance(aiParam.charge_rate)) return TaskIndex::WantToChargeEnergy;
        if (canTransform && Chance(aiParam.transorm_rate)) return TaskIndex::WantToTransform;
    }
    // Each chance applies to what the earlier ones left over: with a melee rate of 40 and a normal
    // skill rate of 50, a distant fighter uses the skill in 60% * 50% = 30% of these draws. Skills
    // are never chosen at close range.
    if (Chance(aiParam.melee_rate)) return ChooseMeleeTask();
    if (!isFar) return TaskIndex::None;
    if (Chance(aiParam.normal_skill_rate)) return TaskIndex::WantToNormalMove;
    return Chance(aiParam.super_skill_rate) ? TaskIndex::WantToUltimateMove : TaskIndex::None;
}

TaskIndex AIControl::ChooseMeleeTask() const {
    // A single draw shared out in bands: with rates of 50 and 30, 0 to 49 is a combo, 50 to 79 a
    // strong attack, and the rest a counter.
    const int draw = DrawPercent();
    if (draw < aiParam.atk_combo_rate) return TaskIndex::WantToAtk;
    if (draw < aiParam.atk_combo_rate + aiParam.atk_strong_rate) return TaskIndex::WantToStrongAtk;
    return TaskIndex::WantToCounter;
}

void AIControl::CarryOutTask() {
    BaseCharacter& fighter = *mParent;
    switch (currentTask) {
        case TaskIndex::WantToAtk: return AttackWithin(aiParam.melee_range, fighter.atkComboState[0]);
        case TaskIndex::WantToStrongAtk: return AttackWithin(aiParam.strong_atk_range, fighter.superSkillState);
        case TaskIndex::WantToCounter: return AttackWithin(aiParam.melee_range, fighter.counterState);
        case TaskIndex::WantToUltimateMove:
            if (fighter.TryUltimate()) return;
            break;
        case TaskIndex::WantToNormalMove:
            if (fighter.normalSkillState->CanEnterState()) return fighter.ChangeState(fighter.normalSkillState);
            break;
        default: break;
    }
    // Reached by the tasks to charge and to transform, which have no case above, and by a skill
    // that cannot start now.
    fighter.ChangeState(fighter.chargeEnergyState);
}

void AIControl::AttackWithin(float range, BasicState* attack) {
    // Out of range the task is kept, and `MoveStateThinking` starts the attack once the fighter is
    // close enough.
    if (GetOpDistance() >= range)
        mParent->ChangeState(mParent->moveState);
    else if (aiParam.action_delay > 0)
        ExecuteState(attack, aiParam.action_delay);
    else
        mParent->ChangeState(attack);
}

// Returns the direction to walk in, or 0 once it has started an attack or ended the task. While it
// may not think, the given direction is kept.
float AIControl::MoveStateThinking(float direction) {
    if (!CanThink()) return direction;
    const float distance = GetOpDistance();
    if (distance >= aiParam.melee_range) {
        // A strong attack starts from its own range. With ranges of 2 and 4 and the opponent at 3,
        // it strikes here, while other tasks walk on.
        if (distance >= aiParam.strong_atk_range || currentTask != TaskIndex::WantToStrongAtk)
            return mParent->GetOpDirection().x;
        mParent->ChangeState(mParent->superSkillState);
    } else if (currentTask == TaskIndex::WantToCounter) {
        mParent->ChangeState(mParent->counterState);
    } else if (currentTask == TaskIndex::WantToAtk) {
        mParent->ChangeState(mParent->atkComboState[0]);
    } else {
        EndCurrentTask();
    }
    return 0;
}

bool AIControl::AtkComboThinking(int comboIndex, bool isHitOp, bool isHitGuard) {
    if (!CanThink()) return false;
    // Steps count from 0, so this is the last one; going on would read past the end of the combo
    // states.
    if (comboIndex == GameConfig::MAX_ATK_COMBO - 1) {
        CompleteTask();
        return false;
    }
    BasicState* nextStep = mParent->atkComboState[comboIndex + 1];
    // A hit leads straight to the next step. A blocked one may turn into a strong attack and a
    // missed one may end the combo; otherwise the next step follows, slightly later after a block.
    if (isHitOp)
        mParent->ChangeState(nextStep);
    else if (isHitGuard && Chance(aiParam.counter_block_rate))
        ForceChangeTask(TaskIndex::WantToStrongAtk);
    else if (!isHitGuard && Chance(aiParam.stop_atk_rate))
        EndCurrentTask();
    else
        ExecuteState(nextStep, isHitGuard ? DelayAfterBlockedStep : 0);
    return true;
}

void AIControl::ChargeEnergyStateThinking(bool isMaxKi) {
    if (!CanThink()) return;
    if (isMaxKi)
        EndCurrentTask();
    else if (GetOpDistance() < aiParam.defend_move_range && Chance(aiParam.melee_rate))
        ForceChangeTask(ChooseMeleeTask());
}

bool AIControl::NormalMoveThinging() {
    // True asks for another shot. That needs a skill that can start and a 60% draw, and does not
    // happen during the tutorial.
    if (mParent->normalSkillState->CanEnterState() && Chance(FireAgainChance) && !Session::I().OnTutorial) return true;
    EndCurrentTask();
    return false;
}

void AIControl::StrongAtkThinging() {
    if (CanThink()) EndCurrentTask();
}

void AIControl::CounterThinging() {
    // Follows up with a combo if the opponent is still close; otherwise idle chooses anew.
    if (CanThink()) ForceChangeTask(GetOpDistance() < aiParam.melee_range ? TaskIndex::WantToAtk : TaskIndex::None);
}

void AIControl::BlockStateThinking() {
    if (CanThink() && GetOpDistance() < aiParam.melee_range && Chance(aiParam.block_counter_rate))
        ForceChangeTask(ChooseMeleeTask());
}

bool AIControl::DashAtkThinging() {
    if (!CanThink()) return false;
    // The dash's task is finished before a follow-up is looked for. An ultimate is tried first,
    // then a teleport, and false means that neither came about.
    CompleteTask();
    if (mParent->CanUseUltimate() && Chance(aiParam.super_skill_rate)) {
        ForceChangeTask(TaskIndex::WantToUltimateMove);
        return true;
    }
    if (!mParent->teleportState->CanEnterState()) return false;
    // The cast is unchecked and relies on the computer's fighter having this kind of teleport
    // state.
    static_cast<NPCTeleportState*>(mParent->teleportState)->ResetTeleport();
    return true;
}
