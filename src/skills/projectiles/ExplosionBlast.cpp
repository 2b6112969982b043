/*
 * Places a blast by its random options and then moves it in one of three ways: falling, on a curve
 * or straight ahead. StartSkill picks the start, and for rain also starts the timer that explodes
 * it. The flying kinds explode through CheckHit instead, when their box covers a fighter.
 */
#include "skills/projectiles/ExplosionBlast.h"

#include "battle/fighter/BaseCharacter.h"
#include "engine/assets/Fields.h"
#include "engine/base/Random.h"

REGISTER_COMPONENT(ExplosionBlast);

namespace {

// A curve that starts above this arches, and any other sags.
constexpr float ArchHeight = 20;

}  // namespace

void ExplosionBlast::Fields(FieldList& fields) {
    ExplodingProjectile::Fields(fields);
    fields.Add("RandomXPos", RandomXPos);
    fields.Add("MinXPos", MinXPos);
    fields.Add("MaxXPos", MaxXPos);
    fields.Add("timeToDestroy", timeToDestroy);
    fields.Add("RandomYPos", RandomYPos);
    fields.Add("MinYPos", MinYPos);
    fields.Add("MaxYPos", MaxYPos);
    fields.Add("minMoveBezierY", minMoveBezierY);
    fields.Add("maxMoveBezierY", maxMoveBezierY);
}

void ExplosionBlast::StartSkill(Ref<BaseCharacter> owner_) {
    CombatSkill::StartSkill(owner_);
    const Vec2 at = Obj().Position();
    if (RandomYPos && isMoveBezier) {
        const float lift = Random::Range(minMoveBezierY, maxMoveBezierY);
        // A start at exactly 20 sags, one at 21 arches.
        LayCurve(at.y > ArchHeight ? lift : -lift);
    } else if (RandomYPos) {
        // Only the height is drawn anew, and x stays as spawned.
        Obj().SetPosition({at.x, owner->CalculatorSpawnPosition({0, Random::Range(MinYPos, MaxYPos)}).y});
    } else if (RandomXPos) {
        // With the opponent at 200 and offsets of -50 and 50, it starts somewhere from 150 to 250
        // and keeps its height.
        Obj().SetPosition({Opponent().CalculatorSpawnPosition({Random::Range(MinXPos, MaxXPos), 0}).x, at.y});
        StartRoutine(TimeToDestroyObject());
    }
}

void ExplosionBlast::Step() {
    if (!owner) return;
    // Returning here skips CheckHit, so a raining blast falls through fighters and explodes by its
    // timer alone.
    if (RandomXPos) return Obj().Translate(-Obj().Up() * moveSpeed * Time::Delta());
    if (isMoveBezier)
        FollowCurve(moveBezierSpeed);
    else
        Obj().Translate(Obj().Right() * moveSpeed * Time::Delta());
    CheckHit();
}

void ExplosionBlast::CheckHit() {
    // There is one explosion for each area touched, so covering two areas spawns two.
    for (int touches = CountTouches(); touches > 0; --touches) {
        Explode();
        Obj().Destroy();
    }
}

Routine ExplosionBlast::TimeToDestroyObject() {
    co_await Seconds(timeToDestroy);
    // The owner may have gone during the wait, and Explode needs it.
    if (!owner) co_return;
    PlaySound(SoundIndex::HIT_SKILL);
    Explode();
    Obj().Destroy();
}
