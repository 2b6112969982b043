/*
 * Fits a beam to the colliders of its three parts, keeps its box collider in step with them, and
 * hits what that box overlaps. ResetSkill takes the unstretched sizes and turns a left-facing beam
 * into a mirrored one, and Fit and CheckHit work from that state. Contacts go through the base's
 * Walk, so a beam in the list cuts it short.
 */
#include "skills/beams/KamehaNew.h"

#include "battle/fighter/BaseCharacter.h"
#include "battle/fighter/CheckAtkCollider.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Animator.h"

REGISTER_COMPONENT(KamehaNew);

namespace {

Bounds BoundsOf(const Object& part) { return part.GetComponent<Collider>()->WorldBounds(); }

}  // namespace

void KamehaNew::Fields(FieldList& fields) {
    Beam::Fields(fields);
    fields.Add("ColliderOffset", ColliderOffset);
}

// The beam places its parts itself.
void KamehaNew::Awake() {
    if (const Ref<Animator> animator = GetComponent<Animator>()) animator->SetEnabled(false);
}

float KamehaNew::ResetSkill() {
    mMidWidth = BoundsOf(*midPoint).Size().x;
    mColliderHeight = boxCollider2D->size.y;
    // A half turn is swapped for a negative x scale: the beam still points left, but its rotation
    // is that of one facing right.
    if (Obj().Right().x == -1) {
        Obj().SetRight({1, 0});
        Obj().SetLocalScale(Obj().LocalScale() * Vec2(-1, 1));
    }
    startPoint->SetLocalPosition({0, 0});
    midPoint->SetPosition(BoundsOf(*startPoint).Center());
    return 0;
}

void KamehaNew::Fit() {
    const Bounds start = BoundsOf(*startPoint), end = BoundsOf(*endPoint);
    const float span = std::abs(start.Center().x - end.Center().x);
    // The parts are measured in the world while the reach is local, hence the division: a span of
    // 8, half widths of 1 and 1 and a scale of -2 give 5. The absolute value is needed because a
    // mirrored beam has a negative scale.
    SetReach((span + start.Extents().x + end.Extents().x) / std::abs(Obj().LocalScale().x));
    boxCollider2D->offset -= ColliderOffset;
    // The height starts again from the stored one, so the margin does not pile up: 2 with a margin
    // of 0.5 is 3 on each call.
    boxCollider2D->size = Vec2(boxCollider2D->size.x, mColliderHeight) + 2.0f * ColliderOffset;
    midPoint->SetLocalScale({span / mMidWidth, midPoint->LocalScale().y});
}

void KamehaNew::CheckHit() {
    Walk(CastBox(*boxCollider2D), [this](const SkillContact& contact) { Hit(contact); });
}

void KamehaNew::Hit(const SkillContact& contact) {
    // The count is kept by fighter, so one that is touched later still gets its own four normal
    // hits before the final one.
    const MultiHit::Due due = mHits.Touch(contact.fighter.Get());
    if (due == MultiHit::Due::Nothing) return;
    const bool isFinal = due == MultiHit::Due::Final;
    const Vec2 point = CheckAtkCollider::TruncateHit(BoundsOf(*endPoint).Center(), contact);
    Strike(*contact.fighter, isFinal ? hitHard : hitNormal, point, isFinal ? BigShake : NormalShake);
    OnStruck(point, isFinal);
}
