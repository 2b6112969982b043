/*
 * Tests the attack box for overlap on its first update after activation and reports the first hit
 * to the owning fighter.
 */
#include "battle/fighter/CheckAtkCollider.h"

#include "battle/fighter/BaseCharacter.h"
#include "engine/assets/Fields.h"

REGISTER_COMPONENT(CheckAtkCollider);

void CheckAtkCollider::Fields(FieldList& fields) { fields.Add("opMask", opMask); }

void CheckAtkCollider::Awake() {
    mParent = Obj().GetComponentInParents<BaseCharacter>();
    mCollider = GetComponent<BoxCollider>();
}

void CheckAtkCollider::CheckHit() {
    const Vec2 center = mCollider->WorldBounds().Center();
    const std::vector<CastHit> hits = Physics::OverlapBox(center, mCollider->size, Obj().Rotation(), opMask);
    // Switched off before the report, so that a box armed again during hitOpponent stays on.
    SetActive(false);
    if (!hits.empty()) mParent->hitOpponent(TruncateHit(center, hits.front()));
}

Vec2 CheckAtkCollider::TruncateHit(Vec2 parentPos, const CastHit& raycast) {
    constexpr float Margin = 0.01f;
    const float middle = raycast.collider->WorldBounds().Center().x;
    const Vec2 point = raycast.point;
    // With the middle at 5 and the attacker at 3, a contact at 5.4 becomes 4.99, while 4.2 stays.
    return {parentPos.x > middle ? std::max(point.x, middle + Margin) : std::min(point.x, middle - Margin), point.y};
}
