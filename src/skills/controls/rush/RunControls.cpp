/*
 * Implements the rushes that end in a series of blows. ComboRushControl schedules the blows, as
 * projectiles or as direct hits, and the two controls below it add their animations and what
 * happens to the owner around them. One keeps the owner's body disabled until the strike ends or
 * misses; the other plays its animation, teleports the owner, and closes with a final animation
 * before it ends the ultimate.
 */
#include "skills/controls/rush/RunControls.h"

#include "battle/camera/BattleCamera.h"
#include "battle/fighter/BaseCharacter.h"
#include "battle/fighter/FighterPhysicController.h"
#include "engine/assets/Fields.h"

REGISTER_COMPONENT(RunAndHitSkillControl);
REGISTER_COMPONENT(RunAndTeleportSkillControl);

namespace {

// How long the last pose is held.
constexpr float FinalPoseSeconds = 0.3f;

void AddShakes(FieldList& fields, ShakeData& normal, ShakeData& big) {
    fields.Add("amplitudeNormalHit", normal.amplitude);
    fields.Add("amplitudeBigHit", big.amplitude);
    fields.Add("durationNormalHit", normal.duration);
    fields.Add("durationBigHit", big.duration);
}

// Answers the animation's length.
float PlayOnce(BaseCharacter& fighter, const std::string& animation) {
    fighter.PlayAnimation(animation);
    const std::shared_ptr<TrackEntry> playing = fighter.Skeleton().GetCurrent();
    // With nothing playing the length is 0, and the routines below go on without waiting for an
    // animation.
    return playing ? playing->Duration() : 0;
}

}  // namespace

void ComboRushControl::Fields(FieldList& fields) {
    RushControl::Fields(fields);
    fields.Add("SkillAnim", SkillAnim);
    fields.Add("DamageObject", DamageObject);
}

void ComboRushControl::ScheduleBlows(Ref<BaseCharacter> target, Vec2 point) {
    After(DamageObject.timeCreate, [this, target, point] {
        // An empty prefab means a direct blow. OnDirectBigHit follows only if that blow landed, so
        // a target that is gone or dead by then does not set it off.
        if (DamageObject.prefab)
            SpawnProjectile(DamageObject);
        else if (HitDirectly(target, hitHard, point, mBigShake))
            OnDirectBigHit();
    });
    // A repeat's prefab only chooses between a projectile and a direct hit. The projectile is
    // DamageObject again, at the repeat's time, and a direct repeat deals the normal hit and not
    // the hard one.
    for (const Projectile& repeat : AdditionNormalDamageObject) {
        if (repeat.prefab)
            After(repeat.timeCreate, [this] { SpawnProjectile(DamageObject); });
        else
            After(repeat.timeCreate, [this, target, point] { HitDirectly(target, hitNormal, point, mNormalShake); });
    }
}

bool ComboRushControl::HitDirectly(Ref<BaseCharacter> target, const HitData& hit, Vec2 point, ShakeData shake) const {
    // The blows are delayed, so the target may have died or gone since they were scheduled.
    if (!target || target->isDead()) return false;
    target->OnGetHit(hit, point);
    if (shake.duration > 0) BattleCamera::I().Shake(shake.amplitude, shake.duration);
    return true;
}

void RunAndHitSkillControl::Fields(FieldList& fields) {
    ComboRushControl::Fields(fields);
    AddShakes(fields, mNormalShake, mBigShake);
}

void RunAndHitSkillControl::StartSkill(Ref<BaseCharacter> owner_) {
    ComboRushControl::StartSkill(owner_);
    // This comes after the base call, which is given the owner. EndStrike and OnMiss both give the
    // body back.
    hold.DisableBody(*owner);
    if (!PrepareAnim.empty()) owner->PlayAnimation(PrepareAnim, true);
}

void RunAndHitSkillControl::BeginStrike(Ref<BaseCharacter> target, Vec2 point) {
    owner->PlayAnimation(DashAnim);
    // The strike is played in two parts, the dash to its end and then the skill. The blows below
    // are timed from the start of the dash part, so their times have to include its length.
    WhenAnimationEnds(DashAnim, [this] { owner->PlayAnimation(SkillAnim); });
    ScheduleBlows(target, point);
}

void RunAndHitSkillControl::EndStrike() {
    // The body is given back before the base ends the strike, so whatever that leads to finds the
    // owner whole.
    hold.Release();
    ComboRushControl::EndStrike();
}

void RunAndHitSkillControl::OnMiss() {
    // Released first here too, so that the base handles the miss with the owner's body enabled.
    hold.Release();
    ComboRushControl::OnMiss();
}

void RunAndTeleportSkillControl::Fields(FieldList& fields) {
    ComboRushControl::Fields(fields);
    AddShakes(fields, mNormalShake, mBigShake);
    fields.Add("SkillAnimFinal", SkillAnimFinal);
    fields.Add("isEnemyMoveToPlayer", isEnemyMoveToPlayer);
    fields.Add("TargetPosition", TargetPosition);
}

void RunAndTeleportSkillControl::StartSkill(Ref<BaseCharacter> owner_) {
    ComboRushControl::StartSkill(owner_);
    PrepareAndDash(isEnemyMoveToPlayer);
}

void RunAndTeleportSkillControl::BeginStrike(Ref<BaseCharacter> target, Vec2 point) {
    // The routine and the blows run side by side: a blow timed later than the animation's length
    // falls after the teleport.
    StartRoutine(PlayAnimSkill());
    ScheduleBlows(target, point);
}

void RunAndTeleportSkillControl::EndStrike() {
    // Only the first call starts the final animation; a repeated one would play it again and send
    // a second end.
    if (!std::exchange(mIsFinishing, true)) StartRoutine(PlayAnimSkillFinal());
}

Routine RunAndTeleportSkillControl::PlayAnimSkill() {
    const float length = PlayOnce(*owner, SkillAnim);
    co_await Seconds(length);
    // The opponent's place is read after the wait, so the owner lands by where it is now. With the
    // opponent at x = 10 and an offset of (2, 0), that is 12 for a direction of 1 and 8 for -1,
    // beyond the opponent in both cases.
    owner->physicHandler->Teleport(Opponent().Obj().Position() + TargetPosition * owner->GetOpDirection().x);
}

Routine RunAndTeleportSkillControl::PlayAnimSkillFinal() {
    const float length = PlayOnce(*owner, SkillAnimFinal);
    // An animation of 1.2 seconds ends the ultimate after 1.5.
    co_await Seconds(length + FinalPoseSeconds);
    Tell(SkillMessage::End);
}
