/*
 * Keeps the list of live colliders that queries walk, and works out each shape in the world from
 * the object's transform when asked. Enabling adds a collider to the list and disabling takes it
 * out. The list holds plain pointers, so a collider must leave it before it is destroyed.
 */
#include "engine/physics/Collider.h"

#include "engine/assets/Fields.h"
#include "engine/base/RunLocal.h"

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(CapsuleCollider);
REGISTER_COMPONENT(CircleCollider);

namespace {
RunLocal<uint64_t> sNextSerial;
RunLocal<std::vector<Collider*>> sLive;
}  // namespace

Collider::Collider() : mSerial((*sNextSerial)++) {}

void Collider::Fields(FieldList& fields) { fields.Add("offset", offset); }

// Placed by serial, so a collider switched off and on returns to its old place: 2 goes back
// between 1 and 3.
void Collider::OnEnable() { sLive->insert(std::ranges::upper_bound(*sLive, mSerial, {}, &Collider::mSerial), this); }

void Collider::OnDisable() { std::erase(*sLive, this); }

const std::vector<Collider*>& Collider::AllLive() { return *sLive; }

Shape Collider::WorldBox(Vec2 size) const {
    const Affine toWorld = Obj().ToWorld();
    const Vec2 scale{Length(toWorld.x), Length(toWorld.y)};
    // Extents are half sizes. A width scaled to 0 has no direction, so the axis falls back to the
    // x axis.
    return {.center = toWorld.Point(offset),
            .extents = glm::abs(size) * scale * 0.5f,
            .axis = scale.x > 0 ? toWorld.x / scale.x : Vec2{1, 0}};
}

void BoxCollider::Fields(FieldList& fields) {
    Collider::Fields(fields);
    fields.Add("size", size);
}

void CapsuleCollider::Fields(FieldList& fields) {
    Collider::Fields(fields);
    fields.Add("size", size);
}

Shape CapsuleCollider::WorldShape() const {
    Shape shape = WorldBox(size);
    // A size of 1 by 2 has extents 0.5 and 1, which become a radius of 0.5 around a core of
    // extents 0 and 0.5.
    shape.radius = std::min(shape.extents.x, shape.extents.y);
    shape.extents -= shape.radius;
    return shape;
}

void CircleCollider::Fields(FieldList& fields) {
    Collider::Fields(fields);
    fields.Add("radius", radius);
}

Shape CircleCollider::WorldShape() const {
    const Shape box = WorldBox(Vec2(2 * radius));
    return {.center = box.center, .radius = std::max(box.extents.x, box.extents.y)};
}
