#include "engine/physics/Shape.h"

#include <limits>

namespace {

constexpr float TouchTolerance = 1e-3f;
constexpr int MaxAdvances = 32;

Vec2 Across(Vec2 axis) { return {-axis.y, axis.x}; }

// A box's half width as seen along a unit direction, without its rounding.
float Reach(const Shape& shape, Vec2 direction) {
    return std::abs(Dot(shape.axis, direction)) * shape.extents.x +
           std::abs(Dot(Across(shape.axis), direction)) * shape.extents.y;
}

bool BoxesOverlap(const Shape& a, const Shape& b) {
    return std::ranges::all_of(
        std::initializer_list<Vec2>{a.axis, Across(a.axis), b.axis, Across(b.axis)},
        [&](Vec2 axis) { return std::abs(Dot(b.center - a.center, axis)) <= Reach(a, axis) + Reach(b, axis); });
}

// From a point to the nearest point of the box. Worked out axis by axis, so that it is exactly square to a
// face however wide the box is.
Vec2 OffsetToBox(Vec2 point, const Shape& box) {
    const Vec2 local{Dot(point - box.center, box.axis), Dot(point - box.center, Across(box.axis))};
    const Vec2 offset = glm::clamp(local, -box.extents, box.extents) - local;
    return box.axis * offset.x + Across(box.axis) * offset.y;
}

// The shortest way from box `a` to box `b`; between boxes that are apart it starts or ends at a corner.
Vec2 Gap(const Shape& a, const Shape& b) {
    if (BoxesOverlap(a, b)) return {};
    Vec2 shortest{std::numeric_limits<float>::infinity()};
    for (const Vec2 side : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
        const auto corner = [side](const Shape& box) {
            return box.center + box.axis * (side.x * box.extents.x) + Across(box.axis) * (side.y * box.extents.y);
        };
        for (const Vec2 way : {OffsetToBox(corner(a), b), -OffsetToBox(corner(b), a)})
            if (Dot(way, way) < Dot(shortest, shortest)) shortest = way;
    }
    return shortest;
}

Vec2 PointOfContact(const Shape& mover, const Shape& obstacle) {
    const Vec2 middle = mover.Enclosure().Intersection(obstacle.Enclosure()).Center();
    return obstacle.ClosestPoint(mover.ClosestPoint(middle));
}

}  // namespace

Bounds Shape::Enclosure() const {
    const Vec2 reach{Reach(*this, {1, 0}) + radius, Reach(*this, {0, 1}) + radius};
    return {center - reach, center + reach};
}

Vec2 Shape::ClosestPoint(Vec2 point) const {
    const Vec2 offset = OffsetToBox(point, *this);
    const float length = Length(offset);
    return length <= radius ? point : point + offset * (1 - radius / length);
}

// Each advance stops at the plane that separates the shapes, so it never passes the first touch.
std::optional<Contact> Sweep(Shape mover, Vec2 direction, float distance, const Shape& obstacle) {
    const Vec2 start = mover.center;
    Contact contact{.normal = -direction};
    for (int advance = 0; advance < MaxAdvances; ++advance) {
        const Vec2 gap = Gap(mover, obstacle);
        const float length = Length(gap);
        const float clearance = length - mover.radius - obstacle.radius;
        if (length > TouchTolerance) contact.normal = -gap / length;
        if (clearance <= TouchTolerance) {
            contact.point = PointOfContact(mover, obstacle);
            return contact;
        }
        const float approach = -Dot(contact.normal, direction);
        if (approach <= 0 || contact.distance >= distance) return {};
        contact.distance = std::min(distance, contact.distance + clearance / approach);
        mover.center = start + direction * contact.distance;
    }
    return {};
}
