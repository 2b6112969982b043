// One behaviour of a fighter. Each frame the current state acts (`ExcuseState`) and then decides what follows
// (`CheckNextState`). States live as long as their fighter.
#pragma once

// A role, not a key: the dead and win states share the null state's, and the teleport shares the dash's.
enum class StateID {
    NullStateID,
    IdleStateID,
    MoveStateID,
    BlockStateID,
    ChargeEnergyStateID,
    DashStateID,
    AtkComboStateID,
    SuperSkillStateID,
    NormalSkillStateID,
    CounterStateID,
    UltimateSkillStateID,
    HitNormalStateID,
    HitHardStateID,
    AssitJumpInID,
    AssitJumpOutID,
};

constexpr bool IsHitState(StateID id) { return id == StateID::HitNormalStateID || id == StateID::HitHardStateID; }

// A message to the running state. A plain one carries nothing but the nudge.
struct ReloadStateParam {
    virtual ~ReloadStateParam() = default;
};

// How a melee blow went.
struct AtkReloadParam : ReloadStateParam {
    AtkReloadParam(bool hitOpponent, bool hitBlock) : isHitOP(hitOpponent), isHitBlock(hitBlock) {}

    bool isHitOP;
    bool isHitBlock;
};

// How a skill is going: it is over, it has met another beam, or it has lost or missed.
struct SuperSkillReloadParam : ReloadStateParam {
    SuperSkillReloadParam(int id, bool endSkill, bool hitSuperSkill, bool loseHitFight)
        : skillId(id), isEndSkill(endSkill), isHitSuperSkill(hitSuperSkill), isLosehitFight(loseHitFight) {}

    int skillId;
    bool isEndSkill;
    bool isHitSuperSkill;
    bool isLosehitFight;
};

class BasicState {
public:
    explicit BasicState(StateID id) : mStateID(id) {}
    BasicState(const BasicState&) = delete;
    virtual ~BasicState() = default;

    StateID ID() const { return mStateID; }

    // Takes its record from the fighter's power level: at the start, and after each power-up.
    virtual void LoadData() {}
    virtual void CheckNextState() {}
    virtual void ReloadState(const ReloadStateParam&) {}
    virtual void ExcuseState() {}
    virtual void EnterState() {}
    virtual void ExitState() {}
    // For the caller to ask before it changes to this state.
    virtual bool CanEnterState() { return true; }

private:
    StateID mStateID;
};

class NullState : public BasicState {
public:
    NullState() : BasicState(StateID::NullStateID) {}
};
