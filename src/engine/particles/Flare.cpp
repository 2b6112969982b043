/*
 * Draws one sprite whose look is worked out from its age at the moment of drawing. Only the
 * starting rotation and the flicker are kept between frames.
 */
#include "engine/particles/Flare.h"

#include "engine/assets/Fields.h"

REGISTER_COMPONENT(Flare);

void Flare::Fields(FieldList& fields) {
    Effect::Fields(fields);
    fields.Add("size", size);
    fields.Add("life", life);
    fields.Add("ending", ending);
    fields.Add("scaleY", scaleY);
    fields.Add("rotation", rotation);
    fields.Add("spin", spin);
    fields.Add("pulse", pulse);
    fields.Add("pulseRate", pulseRate);
    fields.Add("flicker", flicker);
}

void Flare::Restart() { mStartRotation = rotation.Draw(); }

void Flare::Advance(float) {
    if (flicker > 0) mBrightness = 1 - flicker * Random::Cosmetic().Value();
}

float Flare::LifeShare() const {
    const float share = life > 0 ? Age() / life : 0;
    // A share of 2.25 becomes 0.25 in a loop. With Hold it stays above 1, where the curves keep
    // their last value.
    return ending == Ending::Loop ? glm::fract(share) : share;
}

void Flare::Draw(DrawList& list) const {
    const float share = LifeShare();
    if (Age() < 0 || (share >= 1 && ending == Ending::Hide)) return;
    // Runs on the age rather than the share, so a loop does not reset it; a pulse of 0.1 beats
    // between 0.9 and 1.1.
    const float beat = 1 + pulse * std::sin(Age() * pulseRate * 2 * Pi);
    const Vec2 extent = size * Vec2(1, scaleY.At(share)) * scale.At(share) * beat;
    DrawSprite(list, Obj().ToWorld() * Affine::From({}, mStartRotation + spin * Age(), extent),
               ColorAt(share) * Colors::White.WithAlpha(mBrightness));
}
