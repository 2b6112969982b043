// A loose piece that falls, bounces and slides to rest on the colliders of some layers, using the collider on its
// own object. Bodies do not push each other.
#pragma once

#include "engine/physics/Physics.h"

class RigidBody : public Component {
public:
    void Fields(FieldList& fields) override;
    void FixedUpdate() override;

    // Acts for one fixed step.
    void AddForce(Vec2 force) { AddImpulse(force * Time::FixedDelta); }
    void AddImpulse(Vec2 impulse) { velocity += impulse / mass; }

    Event<Ref<Collider>> ContactBegan;
    Event<Ref<Collider>> ContactEnded;

    Vec2 velocity;
    // Degrees a second. Only the picture should turn: give a spinning body a circle collider.
    float spin = 0;
    float mass = 1;
    // Downward, in units a second squared.
    float gravity = 300;
    // The share of its speed into a surface that a bounce gives back.
    float bounciness = 0.3f;
    // The share of its speed along a surface that one step of contact takes away.
    float friction = 0.15f;
    LayerMask collidesWith = Layer::MAP;

private:
    void Move(Vec2 way);
    void Rebound(Vec2 normal);
    void ReportContacts();
    std::vector<CastHit> CastSelf(Vec2 way) const;

    std::vector<Ref<Collider>> mTouching;
};
