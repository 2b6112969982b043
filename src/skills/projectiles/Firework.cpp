/*
 * Lobs a shell to a point above the arena and dives it at the opponent at a time shared by the
 * volley. StartSkill sets or joins that time, Rise tweens to the top, and its completion calls
 * Dive, which waits out the rest. Step looks for contacts throughout, in the rise as well, and
 * mIsEndSkill makes the first burst the last.
 */
#include "skills/projectiles/Firework.h"

#include "battle/camera/BattleCamera.h"
#include "battle/fighter/BaseCharacter.h"
#include "engine/assets/Fields.h"
#include "engine/base/Random.h"
#include "engine/tween/Tween.h"

REGISTER_COMPONENT(Firework);

namespace {

// A volley dives this long after its first shell, and takes in shells until that long after its dive.
constexpr double SecondsToDive = 1.5;
constexpr double VolleyGrace = 3;
constexpr float MinCameraRatio = 0.45f;
// The arc's top lies this share of the way to the opponent.
constexpr float TopShare = 1.0f / 3;
constexpr float RiseSpeedShare = 0.3f;
constexpr float DiveScatterShare = 0.5f;

Vec2 RandomPointWithin(float radius) {
    const Vec2 direction = Direction(Random::Range(0.0f, 360.0f));
    // The square root spreads the points evenly over the disc: a draw of 0.25 lands at half the
    // radius, which encloses a quarter of the area. Without it they would crowd the middle.
    return direction * radius * std::sqrt(Random::Value());
}

}  // namespace

void Firework::Fields(FieldList& fields) {
    fields.Add("moveSpeed", moveSpeed);
    fields.Add("randomRadius", randomRadius);
    fields.Add("minHeight", minHeight);
    fields.Add("maxHeight", maxHeight);
    // Rise and Dive divide by this speed.
    fields.Check(moveSpeed > 0, "moveSpeed must be above 0");
}

void Firework::StartSkill(Ref<BaseCharacter> owner_) {
    // A first shell at 10 seconds sets the dive to 11.5. Shells up to 14.5 keep that time, and one
    // at 14.6 opens a new volley.
    if (*sSyncTime < Time::PreciseNow() - VolleyGrace) *sSyncTime = Time::PreciseNow() + SecondsToDive;
    CombatSkill::StartSkill(owner_);
    TakeHits();
    mIsEndSkill = false;
    mRatio = std::max(BattleCamera::I().CurrentCameraRatio(), MinCameraRatio);
    Rise();
}

void Firework::Rise() {
    const Vec2 from = Obj().Position(), opponent = Opponent().Obj().Position();
    const Vec2 scatter = RandomPointWithin(randomRadius * mRatio);
    // With the default bounds of 2 and 5 the top lies 7 to 10 units above the opponent, before the
    // ratio.
    const float height = (maxHeight + Random::Range(minHeight, maxHeight)) * mRatio;
    // From x 0 toward an opponent at 300 the top is at 100, plus the scatter. The scatter in y can
    // only raise it.
    const Vec2 top{Lerp(from.x, opponent.x, TopShare) + scatter.x, opponent.y + height + std::abs(scatter.y)};
    const float power = Random::Range(minHeight, maxHeight) * mRatio;
    // Those 100 units at the default speed take 100 / (400 * 0.3), about 0.83 seconds.
    const float seconds = std::abs(top.x - from.x) / (moveSpeed * RiseSpeedShare);
    Tween::Jump(Obj(), top, power, 1, seconds).OnComplete([this] { Dive(); });
}

void Firework::Dive() {
    if (!owner) return;
    // The target is fixed before the delay, so an opponent who moves while the shell hangs is not
    // followed.
    const Vec2 target = Opponent().Obj().Position() + RandomPointWithin(randomRadius * DiveScatterShare * mRatio);
    // Shells at different distances start the dive together but land apart, since the time comes
    // from x alone: 200 units at 400 take half a second. A shell that tops out after the shared
    // time dives without delay.
    Tween::Move(Obj(), target, std::abs(target.x - Obj().Position().x) / moveSpeed)
        .SetEase(Ease::Linear)
        .SetDelay(float(std::max(0.0, *sSyncTime - Time::PreciseNow())))
        .OnComplete([this] {
            // A dive too steep for any frame to see still lands on whoever stands at its end.
            CheckHit();
            if (owner && !mIsEndSkill) ForceEndSKill(Obj().Position());
        });
}

void Firework::Step() { CheckHit(); }

void Firework::CheckHit() {
    if (!owner || mIsEndSkill) return;
    for (const SkillContact& contact : CastBox(*mHitCollider)) {
        const bool isSkill = contact.Obj().tag == SkillTag::Blast || contact.Obj().tag == SkillTag::Beam;
        if (!isSkill && !contact.fighter) continue;
        if (!isSkill) {
            contact.fighter->OnGetHit(hitNormal, contact.point);
            BattleCamera::I().Shake(BigShake.amplitude, BigShake.duration);
        }
        return ForceEndSKill(contact.point);
    }
}

void Firework::ForceEndSKill(Vec2 position) {
    mIsEndSkill = true;
    SpawnAt(hitNormal.hitFx, position);
    Obj().Destroy();
}
