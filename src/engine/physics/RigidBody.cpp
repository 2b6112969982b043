/*
 * Moves a body one fixed step at a time. Gravity changes the velocity, the body's own collider is
 * swept along the step, and the nearest hit takes away the part of the way that leads into the
 * surface. Afterwards a slightly larger shape is tested for touch, and its difference from the
 * step before is raised as events.
 */
#include "engine/physics/RigidBody.h"

#include "engine/assets/Fields.h"

REGISTER_COMPONENT(RigidBody);

namespace {
// The gap that a body keeps from a surface, so that its next sweep starts clear and finds the surface's normal.
constexpr float Skin = 0.01f;
}  // namespace

void RigidBody::Fields(FieldList& fields) {
    fields.Add("velocity", velocity);
    fields.Add("spin", spin);
    fields.Add("mass", mass);
    fields.Add("gravity", gravity);
    fields.Add("bounciness", bounciness);
    fields.Add("friction", friction);
    fields.Add("collidesWith", collidesWith);
    // `AddImpulse` divides by the mass.
    fields.Check(mass > 0, "the mass must be positive");
}

void RigidBody::FixedUpdate() {
    velocity.y -= gravity * Time::FixedDelta;
    Obj().Rotate(spin * Time::FixedDelta);
    Move(velocity * Time::FixedDelta);
    ReportContacts();
}

void RigidBody::Move(Vec2 way) {
    const std::vector<CastHit> hits = CastSelf(way);
    if (hits.empty()) {
        Obj().Translate(way);
        return;
    }
    const CastHit& hit = hits.front();
    // A body that starts inside something has no surface to go by, and is let out upwards.
    const Vec2 normal = hit.distance > 0 ? hit.normal : Vec2{0, 1};
    const Vec2 rest = way - Normalized(way) * hit.distance;
    // Only the part of the rest that goes into the surface is dropped, so the body slides. With
    // way (3, -4), a hit at 2.5 and normal (0, 1), the rest is (1.5, -2) and the body moves (3,
    // -1.99).
    Obj().Translate(way - normal * std::min(Dot(rest, normal), 0.0f) + normal * Skin);
    Rebound(normal);
}

void RigidBody::Rebound(Vec2 normal) {
    const float into = -Dot(velocity, normal);
    if (into <= 0) return;
    // The speed that gravity adds in three steps. A slower impact gives no bounce, or gravity
    // would keep a resting body hopping.
    const float restingSpeed = 3 * std::abs(gravity) * Time::FixedDelta;
    const Vec2 along = velocity + normal * into;
    velocity = along * (1 - friction) + normal * (into > restingSpeed ? into * bounciness : 0);
    spin *= 1 - friction;
}

void RigidBody::ReportContacts() {
    std::vector<Ref<Collider>> touching;
    if (const Ref<Collider> own = GetComponent<Collider>()) {
        Shape reach = own->WorldShape();
        // A resting body hovers one `Skin` off the surface, so its own shape would miss the
        // contact.
        reach.radius += 2 * Skin;
        for (const CastHit& hit : Physics::Cast(reach, {}, 0, collidesWith))
            if (hit.collider != own) touching.push_back(hit.collider);
    }
    // The member is replaced before any event is raised, and both loops run over local lists.
    const std::vector<Ref<Collider>> before = std::exchange(mTouching, touching);
    for (const Ref<Collider>& other : before)
        if (std::ranges::count(touching, other) == 0) ContactEnded.Raise(other);
    for (const Ref<Collider>& other : touching)
        if (std::ranges::count(before, other) == 0) ContactBegan.Raise(other);
}

std::vector<CastHit> RigidBody::CastSelf(Vec2 way) const {
    const Ref<Collider> own = GetComponent<Collider>();
    if (!own) return {};
    std::vector<CastHit> hits = Physics::Cast(own->WorldShape(), way, Length(way), collidesWith);
    // The body's own collider would otherwise be struck at distance 0 and come first.
    std::erase_if(hits, [&own](const CastHit& hit) { return hit.collider == own; });
    return hits;
}
