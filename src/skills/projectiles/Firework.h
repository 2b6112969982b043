// One shell of a volley. It is lobbed over the arena, hangs there, and dives at the opponent together with the rest.
// It bursts once: on a fighter, a shot or a beam, or at the end of its dive.
#pragma once

#include "engine/base/RunLocal.h"
#include "skills/common/CombatSkill.h"

class Firework : public CombatSkill {
public:
    void Fields(FieldList& fields) override;
    void Awake() override { mHitCollider = GetComponent<Collider>(); }
    void StartSkill(Ref<BaseCharacter> owner_) override;
    void ForceEndSKill(Vec2 position);

    // The game time at which the current volley dives, whichever fighter's it is.
    static inline RunLocal<double> sSyncTime;

    // Of the dive, in units a second along x.
    float moveSpeed = 400;
    // The scatter and the arc's bounds, all before the camera's ratio.
    float randomRadius = 0;
    float minHeight = 2;
    float maxHeight = 5;

private:
    void Step() override;
    void Rise();
    void Dive();
    void CheckHit();

    Ref<Collider> mHitCollider;
    float mRatio = 1;
    bool mIsEndSkill = false;
};
