/*
 * Registers four effect components and binds their template fields; their run-time work is one
 * engine call apiece, made in the header.
 */
#include "skills/effects/AutoFX.h"

#include "engine/assets/Fields.h"

REGISTER_COMPONENT(AutoDestroyFX);
REGISTER_COMPONENT(AutoMoveFX);
REGISTER_COMPONENT(AutoShakeScale);
REGISTER_COMPONENT(SequenceMoveFX);

void AutoDestroyFX::Fields(FieldList& fields) { fields.Add("lifeTime", lifeTime); }

void AutoMoveFX::Fields(FieldList& fields) {
    fields.Add("moveDirection", moveDirection);
    fields.Add("speed", speed);
}

void AutoShakeScale::Fields(FieldList& fields) {
    fields.Add("shakeDuration", shakeDuration);
    // These four keys lie flat in the template but fill the one `Shake` that Awake hands to the
    // tween.
    fields.Add("shakeStrength", shake.strength);
    fields.Add("shakeVibrato", shake.vibrato);
    fields.Add("shakeRandomness", shake.randomness);
    fields.Add("isShakeFadeout", shake.fadeOut);
}

void SequenceMoveFX::Fields(FieldList& fields) { fields.Add("MoveData", MoveData); }
