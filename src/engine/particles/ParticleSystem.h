// A burst or a stream of small sprites. Each is born somewhere in `box`, `radius` out along its `angle`, and flies
// on along that angle; a negative speed draws it inward. Lengths are in the object's local units.
#pragma once

#include "engine/particles/Effect.h"

class ParticleSystem : public Effect {
public:
    void Fields(FieldList& fields) override;
    void Draw(DrawList& list) const override;

    // At once, on top of what it makes by itself.
    void Emit(int count);
    int ParticleCount() const { return int(mParticles.size()); }

    int burst = 0;
    // Particles a second, for `duration` seconds; a duration of 0 never ends.
    float rate = 0;
    float duration = 0;
    // Seconds already run when it first shows.
    float prewarm = 0;

    Vec2 box{};
    FloatRange radius;
    FloatRange angle{0, 360};
    FloatRange speed;
    FloatRange life = 1;
    FloatRange size = 1;
    // Height over width.
    float aspect = 1;
    FloatRange rotation;
    // Degrees a second.
    FloatRange spin;
    // Each particle takes one of these at random, under the system's colour.
    std::vector<Color> colors;

    // Downward, in units a second squared.
    float gravity = 0;
    // The speed falls to 1/e in 1/drag seconds.
    float drag = 0;
    // How far a particle swings to either side of its path.
    float sway = 0;
    // Above 0, a particle points along its way and is longer by what it travels in this many seconds.
    float stretch = 0;

    // Particles stay behind when the object moves.
    bool worldSpace = false;
    // Otherwise only the object's own scale counts.
    bool scaleWithHierarchy = true;

private:
    struct Particle {
        Vec2 position, velocity;
        // One local unit, in the space that the particle lives in.
        float unit;
        float size, rotation, spin, swayPhase, life;
        Color color;
        float age = 0;
    };

    void Restart() override;
    void Advance(float seconds) override;
    void Begin();
    void Simulate(float seconds, float emittingSeconds);
    Particle& Spawn(const Affine& frame);
    void Move(Particle& particle, float seconds) const;
    Affine EmitterFrame() const;
    Affine BirthFrame() const { return worldSpace ? EmitterFrame() : Affine(); }

    std::vector<Particle> mParticles;
    // The fraction of a particle that the rate has not yet made.
    float mOwed = 0;
    Vec2 mLastOrigin{};
    bool mBegun = false;
};
