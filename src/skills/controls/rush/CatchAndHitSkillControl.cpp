/*
 * Throws a hook at the opponent, pulls the opponent in and then lets the combo rush deal its
 * blows. StartSkill sets off two things side by side, the preparation and the delayed hook, and
 * the end of the preparation raises the flag for the haul. Advance then moves the opponent, and
 * BeginStrike clears away rope and hook before the blows are scheduled.
 */
#include "skills/controls/rush/CatchAndHitSkillControl.h"

#include "battle/effects/FighterEffectSpam.h"
#include "battle/fighter/BaseCharacter.h"
#include "battle/fighter/FighterPhysicController.h"
#include "engine/assets/Fields.h"
#include "skills/rope/LeeRope.h"

REGISTER_COMPONENT(CatchAndHitSkillControl);

namespace {

// From the beginning of the haul.
constexpr float HookSeconds = 3.5f;

}  // namespace

RunLocal<Ref<CatchAndHitSkillControl>> CatchAndHitSkillControl::I;

void CatchAndHitSkillControl::Fields(FieldList& fields) {
    ComboRushControl::Fields(fields);
    fields.Add("bulletObject", bulletObject);
    fields.Add("timeToSpawn", timeToSpawn);
    fields.Add("pointSpawnBullet", pointSpawnBullet);
    fields.Add("amplitude", mBigShake.amplitude);
    fields.Add("duration", mBigShake.duration);
}

void CatchAndHitSkillControl::StartSkill(Ref<BaseCharacter> owner_) {
    ComboRushControl::StartSkill(owner_);
    hold.DisableBody(*owner);
    // Without a preparation animation neither the haul flag nor the hook comes about.
    if (PrepareAnim.empty()) return;
    Prepare([this] {
        owner->PlayAnimation(DashAnim, true);
        mIsLeeRopeReturn = true;
        // The wait after a catch is over once the haul begins, so the two flags are not left set
        // together here.
        mIsStand = false;
    });
    StartRoutine(DelaySpawnBullet());
}

void CatchAndHitSkillControl::OnDestroy() {
    ComboRushControl::OnDestroy();
    // After a miss it would hang on one of the fighters.
    if (mHook) mHook->Destroy();
}

Routine CatchAndHitSkillControl::DelaySpawnBullet() {
    // The wait counts from StartSkill and not from the end of the preparation.
    co_await Seconds(timeToSpawn);
    mHook = bulletObject.Instantiate(owner->bodyTrans);
    // Only x follows the facing: an offset of (2, 1) becomes (-2, 1) for a control that faces
    // left.
    mHook->SetPosition(Obj().Position() + pointSpawnBullet * Vec2(Obj().Right().x, 1));
    mHook->SetLocalScale(FighterEffectSpam::SpawnScale);
    Launch(mHook);
}

void CatchAndHitSkillControl::Advance(float distance) {
    // The gap is closed by moving the opponent, while the owner stays in place.
    Opponent().physicHandler->Move({-distance, 0});
    if (mHook) mHook->Destroy(HookSeconds);
}

void CatchAndHitSkillControl::BeginStrike(Ref<BaseCharacter> target, Vec2 point) {
    // The owner's body returns here, so it can be hit again while it strikes.
    hold.Release();
    if (const Ref<LeeRope> rope = *LeeRope::I) rope->Obj().Destroy();
    if (mHook) mHook->Destroy();
    owner->PlayAnimation(SkillAnim);
    ScheduleBlows(target, point);
}
