// An arena's limits and spawn points. It builds the floor, the ceiling, and two walls that travel with the
// camera, so that a fighter can never leave the view.
#pragma once

#include "engine/scene/Component.h"

class BoxCollider;

class MapInfo : public Component {
public:
    // How far inside the view's edges the walls stand.
    static constexpr float LeftRightOffset = 5;

    void Fields(FieldList& fields) override;
    void Start() override;
    void Update() override;

    // The arena's box, down to the bottom of the floor picture. Empty until the component has started.
    const Bounds& MapBound() const { return mBound; }

    float left = 0;
    float right = 0;
    float sky = 0;
    float ground = 0;
    Ref<Object> p2SpawmPoint;
    Ref<Object> p1SpawmPoint;
    Ref<Object> MapGround;

    // Made when the component starts.
    Ref<BoxCollider> botCollider;
    Ref<BoxCollider> topCollider;
    Ref<BoxCollider> leftCollider;
    Ref<BoxCollider> rightCollider;

private:
    Bounds MeasureBound() const;
    void PlaceWalls();

    Bounds mBound{};
};
