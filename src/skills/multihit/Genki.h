// The great balls of energy. One slows down while it grinds through a fighter, deals its normal hits and a final
// one, and then flies on harmlessly. It vanishes when it leaves the view or its owner is hit.
#pragma once

#include "skills/common/MultiHit.h"
#include "skills/multihit/Aim.h"
#include "skills/multihit/ThrownSkill.h"

// Flies along its right axis, with the standard numbers.
class GenkiSimple : public ThrownSkill {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void StartSkill(Ref<BaseCharacter> owner_) override;

    float PlaybackSpeed = 1;

protected:
    void Step() override;
    virtual Vec2 Heading() const { return Obj().Right(); }

    float IntervalHit = MultiHit::StandardInterval;
    int MaxNormalHit = 5;
    int SpeedDivWhenHit = 6;
    ShakeData normalShake = NormalShake, bigShake = BigShake;
    float currentSpeed = 0;
    // The fighter touched in the last check.
    Ref<BaseCharacter> lastHitCharacter;

private:
    void Move();
    void CheckHit();
    void Grind(const SkillContact& contact);
    void FlyFree();

    MultiHit mHits;
};

// Waits until it is started and then flies at the opponent. All its numbers are the template's.
class Genki : public GenkiSimple {
public:
    void Fields(FieldList& fields) override;
    void StartSkill(Ref<BaseCharacter> owner_) override;

    Aim aim;

protected:
    void Step() override;
    Vec2 Heading() const override { return mMoveDirection; }

private:
    Vec2 mMoveDirection{};
};

// Shows one more effect while it grinds, pointed at its victim.
class TenTenGenki : public Genki {
public:
    void Fields(FieldList& fields) override;
    void OnEnable() override;

    Ref<Object> HitEffect;

private:
    void Step() override;
};
