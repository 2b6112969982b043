#include "engine/skeleton/Swing.h"

#include <utility>

namespace {

constexpr float Stiffness = 260;
constexpr float Damping = 17;
// The spring would overshoot without bound in a longer step.
constexpr float LongestStep = 1.0f / 30;
// At this speed, in rig units a second, the air pulls as hard as the part holds its shape.
constexpr float StrongWind = 55;
constexpr float StrongestPull = 2.5f;
// A part that is looser than this hangs as it was drawn, however its bone turns.
constexpr float HangsFrom = 0.4f;
// Keeps the bend short of a right angle, and steady when the air blows straight against the part.
constexpr float Resistance = 0.2f;
constexpr float FlutterRadians = 0.15f;
constexpr float WaveRadiansAlongPart = 4;

}  // namespace

void Swing::Advance(const LoosePart& part, const Affine& bone, float seconds, Vec2 drift) {
    const Vec2 root = bone.Point(part.root);
    const Vec2 drawn = Normalized(part.tip - part.root);
    const Vec2 rest = Lerp(Normalized(bone.Vector(drawn)), drawn, std::max(part.looseness - HangsFrom, 0.0f));
    if (!mLastRoot) {
        mDirection = rest;
        // Parts of one figure must not flutter in step.
        mPhase = float(part.id);
    }
    const Vec2 moved = root - std::exchange(mLastRoot, root).value_or(root) + drift;
    const Vec2 wind = MoveTowards({}, -moved / (seconds * StrongWind), StrongestPull);

    const float step = std::min(seconds, LongestStep);
    mVelocity += ((rest + wind - mDirection) * Stiffness - mVelocity * Damping) * step;
    mDirection += mVelocity * step;
    mWind = Lerp(mWind, std::min(Length(wind), 1.0f), step * Damping);
    mPhase = std::fmod(mPhase + 2 * Pi * part.flutter * (1 + mWind) * seconds, 2 * Pi);

    const Vec2 local = Normalized(bone.Inverse().Vector(mDirection));
    mBend = std::atan2(Cross(drawn, local), std::max(Dot(drawn, local), 0.0f) + Resistance);
}

void Swing::Bend(const LoosePart& part, std::vector<Contour::Corner>& corners) const {
    const float length = Distance(part.root, part.tip);
    for (Contour::Corner& corner : corners) {
        const Vec2 arm = corner.position - part.root;
        const float along = Length(arm) / length;
        const float wave = std::sin(mPhase - along * WaveRadiansAlongPart) * FlutterRadians * (1 + mWind);
        const float angle = part.looseness * (mBend * std::sqrt(along) + wave * along);
        const Vec2 right{std::cos(angle), std::sin(angle)};
        const Affine turn{right, {-right.y, right.x}, part.root};
        corner = {turn.Point(arm), turn.Vector(corner.normal)};
    }
}
