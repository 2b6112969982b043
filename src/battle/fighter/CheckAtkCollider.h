// A fighter's attack box. Each activation makes one test for the opponent's body and then switches it off.
#pragma once

#include "engine/physics/Physics.h"

class BaseCharacter;

class CheckAtkCollider : public Component {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void Update() override { CheckHit(); }

    // The contact point, kept on the attacker's side of the struck collider's centre.
    static Vec2 TruncateHit(Vec2 parentPos, const CastHit& raycast);

    LayerMask opMask;

private:
    void CheckHit();

    Ref<BaseCharacter> mParent;
    Ref<BoxCollider> mCollider;
};
