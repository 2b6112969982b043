// What the balls and stars that an ultimate throws have in common: a speed, a box to hit with, the owner's two
// ultimate hits, and an end after which they hit nothing more.
#pragma once

#include "skills/common/CombatSkill.h"

class ThrownSkill : public CombatSkill {
public:
    void Fields(FieldList& fields) override;
    void Awake() override { hitCollider = GetComponent<Collider>(); }
    void StartSkill(Ref<BaseCharacter> owner_) override;

    // Ends the owner's ultimate too. The object stays.
    void ForceEndSKill();

    // Units a second.
    float moveSpeed = 1;

protected:
    Ref<Collider> hitCollider;
    bool isEndSkill = false;
};
