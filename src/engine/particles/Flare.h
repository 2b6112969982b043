// One sprite that swells, fades, turns and trembles by itself, without touching its object's transform:
// a flash, a ring, a glow or a ball of energy.
#pragma once

#include "engine/particles/Effect.h"

class Flare : public Effect {
public:
    enum class Ending { Hide, Hold, Loop };

    void Fields(FieldList& fields) override;
    void Draw(DrawList& list) const override;

    // In the object's local units.
    Vec2 size{1, 1};
    // The seconds that the curves span; with 0 it stays as their first keys say.
    float life = 0;
    Ending ending = Ending::Hide;
    // A further factor on the height alone.
    Curve<float> scaleY = 1.0f;
    FloatRange rotation;
    // Degrees a second.
    float spin = 0;
    // The share by which its size beats, `pulseRate` times a second.
    float pulse = 0;
    float pulseRate = 8;
    // The most that a frame takes off its alpha at random.
    float flicker = 0;

private:
    void Restart() override;
    void Advance(float seconds) override;
    float LifeShare() const;

    float mStartRotation = 0;
    float mBrightness = 1;
};
