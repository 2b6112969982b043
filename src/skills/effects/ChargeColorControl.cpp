/*
 * Writes two colours into up to three particle systems; a template may leave out any of them.
 */
#include "skills/effects/ChargeColorControl.h"

#include "engine/assets/Fields.h"
#include "engine/particles/ParticleSystem.h"

REGISTER_COMPONENT(ChargeColorControl);

void ChargeColorControl::Fields(FieldList& fields) {
    fields.Optional("Effect1", Effect1);
    fields.Optional("Effect2", Effect2);
    fields.Optional("Effect3", Effect3);
}

void ChargeColorControl::SetColor(Color color1, Color color2) {
    if (Effect1) Effect1->color = color1;
    if (Effect2) Effect2->color = color2;
    if (!Effect3) return;
    // The last key keeps its own alpha, so a tint that ends at alpha 0 still fades out. There must
    // be at least one key.
    Color& last = Effect3->tint.keys.back().value;
    last = color2.WithAlpha(last.a);
}
