// A fighter's reactions to a blow: it is pushed away at a decaying speed and held until the stun has run out.
// A further blow of the same weight starts the reaction over.
#pragma once

#include "battle/states/CharacterState.h"

class CharacterHitState : public CharacterState {
public:
    using CharacterState::CharacterState;

    void EnterState() override;
    void ReloadState(const ReloadStateParam&) override;
    void CheckNextState() override;
    void ExitState() override;

    // Set by the hit rules before they enter or reload the state.
    HitData hitData;

protected:
    virtual void React(bool isFirstHit) = 0;
    virtual void Recover() { GoIdle(); }

    void StartPush(Vec2 speed);
    // This frame's share of the push.
    Vec2 PushStep() const { return Vec2(mHitDirection * mHitSpeed.x, mHitSpeed.y) * Time::Delta(); }
    // Moves and slows down; false once the push has no speed.
    bool Slide();

    // Along x, away from the attacker; a wall turns it round.
    float mHitDirection = 0;
    Vec2 mHitSpeed{};
};

class CharacterHitNormalState : public CharacterHitState {
public:
    explicit CharacterHitNormalState(BaseCharacter& parent) : CharacterHitState(parent, StateID::HitNormalStateID) {}

    void ExcuseState() override;

private:
    void React(bool isFirstHit) override;
    std::string StunAnimation() const;
};

// Thrown back or knocked down, through the opponent and off the walls.
class CharacterHitHardState : public CharacterHitState {
public:
    explicit CharacterHitHardState(BaseCharacter& parent) : CharacterHitState(parent, StateID::HitHardStateID) {}

    void ExcuseState() override;
    void ExitState() override;

private:
    void React(bool isFirstHit) override;
    bool IsFinisher() const;
    bool MayBeCritical(bool isFirstHit) const;
    void BounceOffWall();
    void TrailSmoke();
    void GetUpInTime();
    // A thrown fighter who comes down on its feet, once for each blow and not on its bounces. One knocked down breaks
    // the ground instead.
    void ShowLandingOnFeet();
    Routine CRSpawnBreakGround(float delayTime);

    RoutineHandle mBreakGroundEffect;
    // The kind of the blow that began this visit, and how many of that kind have come in a row.
    HitDataIndexName mLastHitName = HitDataIndexName::NONE;
    int mSameHitTime = 0;
    bool mIsKnockedDown = false;
    bool mIsLandingAwaited = false;
    bool mIsFalling = false;
    float mSmokeCooldown = 0;
};
