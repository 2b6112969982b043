// The base of the controls that close the gap to the opponent in a straight line. The first touch is a hit, and
// starts a scripted combo if the opponent reels from it; running out of time or out of the view is a miss.
#pragma once

#include "battle/fighter/StateData.h"
#include "skills/common/CombatSkill.h"

class RushControl : public CombatSkill {
public:
    void Fields(FieldList& fields) override;
    void StartSkill(Ref<BaseCharacter> owner_) override;
    void LateUpdate() override;
    void SetHitDataIndex(HitDataIndexName normal, HitDataIndexName hard) override { TakeHits(normal, hard); }

    std::string PrepareAnim, DashAnim;
    // How far ahead of the owner the opponent is noticed.
    float DetectOffset = 0;
    // Units a second.
    float DashSpeed = 250;
    // In seconds; no limit at 0 or less.
    float DashTime = -1;
    // The first hit, and no other, goes through a guard.
    bool BrokenAtFirst = true;
    // Each repeats the strike at its time. Its own template only says whether there is one.
    std::vector<Projectile> AdditionNormalDamageObject;
    // Shown on the owner for as long as it rushes.
    Ref<Object> RushEffect;

protected:
    enum class Stage { Preparing, Rushing, Striking };

    // One frame of the rush; the distance has the sign of its direction.
    virtual void Advance(float distance);
    virtual void BeginStrike(Ref<BaseCharacter> target, Vec2 point) = 0;
    // In every frame of the strike in which the owner's animation has played through.
    virtual void EndStrike() { Tell(SkillMessage::End); }
    virtual void OnMiss() { Tell(SkillMessage::Missed); }

    // Holds the rush back until `PrepareAnim` has played once.
    void Prepare(Action onPrepared);
    // Prepares if there is an animation for it, and then loops `DashAnim` unless the owner is to keep its pose.
    void PrepareAndDash(bool keepsPose);
    // A control waits for one animation in its life.
    void WhenAnimationEnds(const std::string& animation, Action action);
    // The damage object deals this control's hits.
    void SpawnProjectile(const Projectile& bullet);

private:
    void Step() override;
    void OnAnimComplete(const std::string& animation);
    void Rush();
    void Connect(const CastHit& found);
    bool IsAtViewEdge() const;

    Stage mStage = Stage::Rushing;
    // Seconds spent rushing.
    float mTimer = 0;
    Vec2 mMoveDirection{};
    std::string mAwaitedAnimation;
    Action mOnAwaited;
};
