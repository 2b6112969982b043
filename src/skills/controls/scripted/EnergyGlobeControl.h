// A globe that carries its owner along a path and, after the second leg, dives with it at the opponent's feet. It
// grinds on the way, bursts on the floor and ends the ultimate there.
#pragma once

#include "skills/common/CombatSkill.h"
#include "skills/common/MultiHit.h"
#include "skills/common/SequenceMoveData.h"

class EnergyGlobeControl : public CombatSkill {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void StartSkill(Ref<BaseCharacter> owner_) override;
    void OnDestroy() override;

    Template ExplodePrefab;
    // Its looks before the dive, and during it.
    Ref<Object> BeginEffect, AttackEffect;
    // On each fighter.
    int SmallHitNum = 1;
    std::vector<SequenceMoveData> MoveData;
    // Of the dive, in units a second.
    float MoveSpeed = 500;

private:
    void Step() override;
    void CompleteMove(int step);
    void Land();
    void CheckHit(bool bigHit);

    Ref<Collider> mHitCollider;
    Vec2 mOffsetWithOwner{};
    bool mAttackStarted = false;
    Tween mMoveSeq;
    Vec2 mMoveDirection{};
    MultiHit mSmallHits;
};
