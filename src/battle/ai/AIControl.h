// The computer opponent. It picks a task, thinks for a moment, walks into range and starts the matching state;
// each of the computer's states asks it what comes next. One row of the AI table gives all its tuning.
#pragma once

#include "data/tables/ConfigAI.h"
#include "engine/scene/Component.h"

class BaseCharacter;
class BasicState;

enum class TaskIndex {
    None,
    WantToAtk,
    WantToStrongAtk,
    WantToCounter,
    WantToUltimateMove,
    WantToTransform,
    WantToChargeEnergy,
    WantToNormalMove,
};

class AIControl : public Component {
public:
    void InitData();

    // Both go through the idle state, whose thinking takes over.
    void ForceChangeTask(TaskIndex task);
    void EndCurrentTask() { ForceChangeTask(TaskIndex::None); }
    void CompleteTask() { currentTask = TaskIndex::None; }
    // Also drops a delayed change of state.
    void ForceStopTask();

    void IdleStateThinking();
    // Answers the direction to walk in: -1, 0 or 1.
    float MoveStateThinking(float direction);
    // False when the combo is over and the caller should go idle.
    bool AtkComboThinking(int comboIndex, bool isHitOp, bool isHitGuard);
    void ChargeEnergyStateThinking(bool isMaxKi);
    // True to fire again; otherwise the task has been ended.
    bool NormalMoveThinging();
    void StrongAtkThinging();
    void CounterThinging();
    void BlockStateThinking();
    bool DashAtkThinging();

    float GetOpDistance() const;

    ConfigAIRecord aiParam;
    TaskIndex currentTask = TaskIndex::None;

private:
    bool CanThink() const;
    TaskIndex GetNewTask() const;
    TaskIndex ChooseMeleeTask() const;
    void CarryOutTask();
    // Starts `attack` when the opponent is nearer than `range`, and walks in otherwise.
    void AttackWithin(float range, BasicState* attack);
    // Changes to the state after the delay, whatever has happened meanwhile.
    void ExecuteState(BasicState* nextState, float delay);

    Ref<BaseCharacter> mParent;
    RoutineHandle mPendingChange;
    bool mIsChangingState = false;
    float mDelayThink = -1;
};
