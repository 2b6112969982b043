// Recolours a charge effect: two of its layers outright, and the colour that the particles of a third end in.
#pragma once

#include "engine/scene/Component.h"

class ParticleSystem;

class ChargeColorControl : public Component {
public:
    void Fields(FieldList& fields) override;
    void SetColor(Color color1, Color color2);

    Ref<ParticleSystem> Effect1, Effect2, Effect3;
};
