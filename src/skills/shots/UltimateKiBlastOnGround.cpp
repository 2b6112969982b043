/*
 * Sends a shot in a straight line to a random point near the opponent's feet and swaps it for
 * HitPrefab on reaching the ground. The direction is drawn once, at the start.
 */
#include "skills/shots/UltimateKiBlastOnGround.h"

#include "battle/fighter/BaseCharacter.h"
#include "engine/assets/Fields.h"
#include "engine/base/Random.h"

REGISTER_COMPONENT(UltimateKiBlastOnGround);

void UltimateKiBlastOnGround::Fields(FieldList& fields) {
    fields.Add("HitPrefab", HitPrefab);
    fields.Add("moveSpeed", moveSpeed);
    fields.Add("randomRange", randomRange);
}

void UltimateKiBlastOnGround::StartSkill(Ref<BaseCharacter> owner_) {
    CombatSkill::StartSkill(owner_);
    // With the opponent at 100 and a range of 5, x falls between 95 and 105.
    const Vec2 target{Opponent().Obj().Position().x + Random::Range(-randomRange, randomRange), Random::Value()};
    mMoveDirection = Normalized(target - Obj().Position());
    Obj().SetRight(mMoveDirection);
}

void UltimateKiBlastOnGround::Step() {
    if (!IsStarted) return;
    Obj().Translate(mMoveDirection * moveSpeed * Time::Delta());
    if (Obj().Position().y > 0) return;
    // A step may overshoot the ground, so the height is set to 0: a shot at (98, -3) leaves its
    // skill at (98, 0).
    Launch(SpawnAt(HitPrefab, {Obj().Position().x, 0}));
    Obj().Destroy();
}
