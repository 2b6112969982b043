// The show around the beam on its object: a burst where it strikes, and a clash at its head during a struggle.
#pragma once

#include "engine/assets/Template.h"
#include "engine/scene/Component.h"

class Beam;

class BeamFX : public Component {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void LateUpdate() override;

    Template hitFx, finalFx;
    Ref<Object> Clash;

private:
    void ShowHit(Vec2 point, bool isFinal);

    Ref<Beam> mBeam;
    float mClashUntil = -1;
};
