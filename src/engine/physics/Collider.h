// The shapes that physics queries find. A collider counts while it is live, on its object's layer and wherever
// its transform is at that moment. Sizes and offsets are in the object's local units.
#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

class Collider : public Component {
public:
    Collider();

    void Fields(FieldList& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    // Both also answer while the collider is switched off.
    virtual Shape WorldShape() const = 0;
    Bounds WorldBounds() const { return WorldShape().Enclosure(); }

    // Every live collider, in creation order.
    static const std::vector<Collider*>& AllLive();

    Vec2 offset;

protected:
    Shape WorldBox(Vec2 size) const;

private:
    uint64_t mSerial;
};

class BoxCollider : public Collider {
public:
    void Fields(FieldList& fields) override;
    Shape WorldShape() const override { return WorldBox(size); }

    Vec2 size{1, 1};
};

// Rounded at the two ends of its longer side.
class CapsuleCollider : public Collider {
public:
    void Fields(FieldList& fields) override;
    Shape WorldShape() const override;

    Vec2 size{1, 2};
};

// Stays a circle under an uneven scale, taking the larger factor.
class CircleCollider : public Collider {
public:
    void Fields(FieldList& fields) override;
    Shape WorldShape() const override;

    float radius = 0.5f;
};
