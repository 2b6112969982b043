// What a listed ultimate and its shots share: one armed hit, tested with the object's collider.
#pragma once

#include "skills/common/CombatSkill.h"

class ListedSkill : public CombatSkill {
public:
    void Fields(FieldList& fields) override;

    Ref<Collider> collider2D;

protected:
    // Deals `currentHitData` to a fighter that the collider touches, which closes the check. Answers whether it did.
    bool CheckHit();
    // Ends the move and removes this object; outside the ultimate it does nothing.
    void ReloadStateIde();

    bool isCheckHit = false;
    HitData currentHitData;
    // Removed with this object when it ends the move.
    Ref<Object> parentSkill;
};
