/*
 * Two stationary skills that find their targets by casting a circle. KillSelf casts a widening one
 * step after step and lets its MultiHit decide which touches count, until the final hit;
 * ExplosionSkill casts a single time. Neither clock runs before StartSkill.
 */
#include "skills/multihit/AreaSkills.h"

#include "battle/fighter/BaseCharacter.h"
#include "engine/assets/Fields.h"

REGISTER_COMPONENT(KillSelf);
REGISTER_COMPONENT(ExplosionSkill);

void KillSelf::Fields(FieldList& fields) {
    fields.Add("targetRadius", targetRadius);
    fields.Add("targetTime", targetTime);
    // Step divides by it.
    fields.Check(targetTime > 0, "targetTime must be above 0");
}

void KillSelf::StartSkill(Ref<BaseCharacter> owner_) {
    CombatSkill::StartSkill(owner_);
    TakeHits();
    mColliderTime = 0;
}

void KillSelf::Step() {
    if (!IsStarted) return;
    // A share of the whole time: with a targetTime of 2, half a second adds 0.25.
    mColliderTime += Time::Delta() / targetTime;
    // After the final hit it goes on growing without checks, because the end is told only at full
    // growth.
    if (!mIsEndSkill) CheckHit();
    if (mColliderTime > 1) Tell(SkillMessage::End);
}

void KillSelf::CheckHit() {
    // From a collider radius of 1 to a targetRadius of 5, a quarter of the time gives 2. The clamp
    // keeps the step that passes 1 from reaching beyond targetRadius.
    const float radius = Lerp(mHitCollider->radius, targetRadius, Clamp01(mColliderTime));
    Walk(CastCircle(mHitCollider->WorldBounds().Center(), radius), [this](const SkillContact& contact) {
        const MultiHit::Due due = mHits.Touch(contact.fighter.Get());
        if (due == MultiHit::Due::Normal) Strike(contact, hitNormal, NormalShake);
        if (due == MultiHit::Due::Final) {
            Strike(contact, hitHard, BigShake);
            mIsEndSkill = true;
        }
    });
}

void ExplosionSkill::Fields(FieldList& fields) {
    fields.Add("checkHitTime", checkHitTime);
    fields.Add("PlayBackTime", PlayBackTime);
    fields.Add("DestroyTime", DestroyTime);
}

void ExplosionSkill::Awake() {
    mCollider = GetComponent<CircleCollider>();
    SetPlaybackSpeed(PlayBackTime);
}

void ExplosionSkill::StartSkill(Ref<BaseCharacter> owner_) {
    CombatSkill::StartSkill(owner_);
    TakeHits();
    mCurrentTime = 0;
}

void ExplosionSkill::Step() {
    if (!IsStarted) return;
    mCurrentTime += Time::Delta();
    // The check comes first, so even a long frame that passes both times still strikes; the object
    // then goes on the next step.
    if (mIsCheckDue && mCurrentTime >= checkHitTime) {
        mIsCheckDue = false;
        CheckHit();
    } else if (mCurrentTime >= DestroyTime) {
        Obj().Destroy();
    }
}

void ExplosionSkill::CheckHit() {
    Walk(CastCircle(Obj().Position(), mCollider->WorldBounds().Size().x),
         [this](const SkillContact& contact) { Strike(contact, hitHard, BigShake); });
}
