/*
 * Answers the casts by sweeping a shape against the live colliders whose layer is in the mask. The
 * ray, box and circle forms only build a shape and hand it to Cast, which returns the hits nearest
 * first.
 */
#include "engine/physics/Physics.h"

std::vector<CastHit> Physics::Cast(const Shape& shape, Vec2 direction, float distance, LayerMask mask) {
    // The length of the given direction does not count; `distance` alone sets the reach.
    direction = Normalized(direction);
    std::vector<CastHit> hits;
    for (Collider* collider : Collider::AllLive()) {
        if (!mask.Has(collider->Obj().layer)) continue;
        if (const auto contact = Sweep(shape, direction, distance, collider->WorldShape()))
            hits.push_back({*contact, collider});
    }
    // Stable, so hits at equal distance stay in creation order and the result is repeatable.
    std::ranges::stable_sort(hits, {}, &CastHit::distance);
    return hits;
}

std::optional<CastHit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    const std::vector<CastHit> hits = Cast({.center = origin}, direction, distance, mask);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<CastHit> Physics::BoxCast(Vec2 center, Vec2 size, float degrees, Vec2 direction, float distance,
                                      LayerMask mask) {
    // A size of 4 by 2 becomes extents of 2 and 1, and a negative size counts as positive.
    return Cast({.center = center, .extents = glm::abs(size) * 0.5f, .axis = Direction(degrees)}, direction, distance,
                mask);
}

std::vector<CastHit> Physics::CircleCast(Vec2 center, float radius, Vec2 direction, float distance, LayerMask mask) {
    return Cast({.center = center, .radius = radius}, direction, distance, mask);
}
