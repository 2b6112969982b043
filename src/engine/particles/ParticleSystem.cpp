/*
 * Keeps a list of particles that are born, moved and dropped in Simulate and turned into sprites
 * in Draw. The first Advance after a Restart makes the burst and the prewarm, and later ones only
 * simulate. With worldSpace the emitter's frame is applied once at birth; otherwise particles live
 * in local units and the frame is applied at each drawing.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/assets/Fields.h"

REGISTER_COMPONENT(ParticleSystem);

namespace {

constexpr float PrewarmStep = 0.1f;
constexpr float SwayRadiansPerSecond = 3;

}  // namespace

void ParticleSystem::Fields(FieldList& fields) {
    Effect::Fields(fields);
    fields.Add("burst", burst);
    fields.Add("rate", rate);
    fields.Add("duration", duration);
    fields.Add("prewarm", prewarm);
    fields.Add("box", box);
    fields.Add("radius", radius);
    fields.Add("angle", angle);
    fields.Add("speed", speed);
    fields.Add("life", life);
    // Draw divides the age by the life, so it may not be 0.
    fields.Check(life.from > 0 && life.to > 0, "a particle's life must be above 0");
    fields.Add("size", size);
    fields.Add("aspect", aspect);
    fields.Add("rotation", rotation);
    fields.Add("spin", spin);
    fields.Add("colors", colors);
    fields.Add("gravity", gravity);
    fields.Add("drag", drag);
    fields.Add("sway", sway);
    fields.Add("stretch", stretch);
    fields.Add("worldSpace", worldSpace);
    fields.Add("scaleWithHierarchy", scaleWithHierarchy);
}

void ParticleSystem::Emit(int count) {
    const Affine frame = BirthFrame();
    for (int i = 0; i < count; ++i) Spawn(frame);
}

void ParticleSystem::Restart() {
    mParticles.clear();
    mOwed = 0;
    mBegun = false;
}

void ParticleSystem::Advance(float seconds) {
    if (!mBegun && !IsStopped()) Begin();
    // Only the part of the step inside the duration emits. With a duration of 1 and a step of 0.05
    // ending at 1.02, that is the first 0.03 seconds; later steps go negative and clamp to 0.
    const float untilEnd = duration > 0 ? duration - (Age() - seconds) : seconds;
    Simulate(seconds, IsStopped() ? 0 : std::clamp(untilEnd, 0.0f, seconds));
}

// In the first step rather than on waking, so that the spawner has placed the object.
void ParticleSystem::Begin() {
    mBegun = true;
    // Set before anything is simulated, or the first births would be spread from a stale origin.
    mLastOrigin = BirthFrame().origin;
    Emit(burst);
    // Whole steps only, so a prewarm of 0.25 runs three of them. The effect's clock stays put, so
    // this uses up none of the duration.
    for (float left = prewarm; left > 0; left -= PrewarmStep) Simulate(PrewarmStep, PrewarmStep);
}

void ParticleSystem::Simulate(float seconds, float emittingSeconds) {
    // Done before the births, since a newborn is moved by its own part of the step.
    for (Particle& particle : mParticles) Move(particle, seconds);

    // Births are spread over the step and over the way the object has come, so a fast trail has no gaps.
    Affine frame = BirthFrame();
    const Vec2 origin = frame.origin;
    // A rate of 50 over 0.03 seconds owes 1.5 particles: one is born and 0.5 is carried over, so
    // low rates still emit.
    mOwed += rate * emittingSeconds;
    const int count = int(mOwed);
    mOwed -= float(count);
    for (int i = 1; i <= count; ++i) {
        const float share = float(i) / float(count);
        frame.origin = Lerp(mLastOrigin, origin, share);
        // Of two births, the first starts halfway along and moves for half the step; the second
        // starts at the present origin and does not move yet.
        Move(Spawn(frame), seconds * (1 - share));
    }
    mLastOrigin = origin;
    std::erase_if(mParticles, [](const Particle& particle) { return particle.age >= particle.life; });
}

// The reference lasts only until the next birth, which may reallocate the list.
ParticleSystem::Particle& ParticleSystem::Spawn(const Affine& frame) {
    RandomSource& random = Random::Cosmetic();
    const Vec2 heading = Direction(angle.Draw());
    const Vec2 inBox = box * Vec2{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)};
    const float unit = ThicknessOf(frame);
    // The heading is normalized after the frame is applied, so an uneven scale can turn a particle
    // but only `unit` changes its speed.
    return mParticles.emplace_back(Particle{
        .position = frame.Point(inBox + heading * radius.Draw()),
        .velocity = Normalized(frame.Vector(heading)) * speed.Draw() * unit,
        .unit = unit,
        .size = size.Draw() * unit,
        .rotation = rotation.Draw(),
        .spin = spin.Draw(),
        .swayPhase = random.Value() * 2 * Pi,
        .life = life.Draw(),
        .color = colors.empty() ? Colors::White : colors[random.Range(0, int(colors.size()))],
    });
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    particle.age += seconds;
    particle.velocity.y -= gravity * particle.unit * seconds;
    // Exponential, so two half steps slow a particle as much as one whole step.
    if (drag > 0) particle.velocity *= std::exp(-drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
}

Affine ParticleSystem::EmitterFrame() const {
    Affine frame = Obj().ToWorld();
    if (scaleWithHierarchy) return frame;
    // The axes already carry any mirroring, so the scale is taken without its sign.
    const Vec2 own = glm::abs(Obj().LocalScale());
    return {Normalized(frame.x) * own.x, Normalized(frame.y) * own.y, frame.origin};
}

void ParticleSystem::Draw(DrawList& list) const {
    if (mParticles.empty()) return;
    const Affine space = worldSpace ? Affine() : EmitterFrame();
    for (const Particle& particle : mParticles) {
        const float share = particle.age / particle.life;
        Vec2 extent = Vec2(1, aspect) * particle.size;
        // At a speed of 10, a stretch of 0.1 adds 1 to the width, which lies along the way.
        extent.x += Length(particle.velocity) * stretch;
        Vec2 position = particle.position;
        // Added to a copy for drawing only, so the sway never builds up in the stored position.
        if (sway != 0)
            position.x += std::sin(particle.swayPhase + particle.age * SwayRadiansPerSecond) * sway * particle.unit;
        const float turn = stretch > 0 ? AngleOf(particle.velocity) : particle.rotation;
        DrawSprite(list, space * Affine::From(position, turn, extent * scale.At(share)),
                   particle.color * ColorAt(share));
    }
}
