// Queries against the live colliders. Touching counts. A ray that starts inside a collider hits at its origin,
// and a cast of no distance is an overlap test that still gives a contact point. Results come nearest first,
// then in the colliders' creation order.
#pragma once

#include "engine/physics/Collider.h"

struct CastHit : Contact {
    Object& Obj() const { return collider->Obj(); }

    Ref<Collider> collider;
};

namespace Physics {

// The direction need not be of unit length.
std::vector<CastHit> Cast(const Shape& shape, Vec2 direction, float distance, LayerMask mask);

std::optional<CastHit> Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask);
std::vector<CastHit> BoxCast(Vec2 center, Vec2 size, float degrees, Vec2 direction, float distance, LayerMask mask);
std::vector<CastHit> CircleCast(Vec2 center, float radius, Vec2 direction, float distance, LayerMask mask);

inline std::vector<CastHit> OverlapBox(Vec2 center, Vec2 size, float degrees, LayerMask mask) {
    return BoxCast(center, size, degrees, {}, 0, mask);
}

inline std::vector<CastHit> OverlapCircle(Vec2 center, float radius, LayerMask mask) {
    return CircleCast(center, radius, {}, 0, mask);
}

}  // namespace Physics
