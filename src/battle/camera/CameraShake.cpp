/*
 * Picks a new random offset and tilt each frame, scaled by a strength that fades as the time runs
 * down.
 */
#include "battle/camera/CameraShake.h"

#include "engine/base/Random.h"

REGISTER_COMPONENT(CameraShake);

namespace {

// Strength lost a second.
constexpr float Decay = 2;

Vec2 PointInUnitCircle(RandomSource& random) {
    const Vec2 direction = Direction(random.Range(0.0f, 360.0f));
    // The square root spreads the points evenly over the disc; without it they would crowd at the
    // centre.
    return direction * std::sqrt(random.Value());
}

}  // namespace

void CameraShake::Shake(float strength, float duration) {
    mShakeAmount = strength;
    mShakeDuration = duration;
}

void CameraShake::Update() {
    if (Time::Scale() == 0) return;
    const float amount = mShakeDuration > 0 ? mShakeAmount : 0;
    RandomSource& random = Random::Cosmetic();
    // Measured from the resting place, so a strength of 0 puts the object back exactly.
    Obj().SetLocalPosition(mOriginalPos + PointInUnitCircle(random) * amount);
    Obj().SetLocalRotation(random.Value() * amount);
    mShakeDuration = std::max(0.0f, mShakeDuration - Time::Delta());
    // A strength of 0.7 has fallen to 0.1 after 0.3 seconds.
    mShakeAmount = std::max(0.0f, mShakeAmount - Decay * Time::Delta());
}
