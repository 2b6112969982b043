/*
 * Throws a piece with a random force, scales it up, waits, scales it down and destroys it. The
 * hub's event starts all this through GetEffect, which copies the record into the object's
 * configuration because DesSpawn still reads it after the event has returned.
 */
#include "skills/ultimates/bullets/SpamEffect.h"

#include "battle/skill/UltimateCheckOwnerEvent.h"
#include "engine/tween/Tween.h"

REGISTER_COMPONENT(SpamEffect);

namespace {

constexpr float SecondsAfterShrinking = 0.1f;

}  // namespace

void SpamEffect::Fields(FieldList& fields) {
    SkillVariable::Fields(fields);
    fields.Add("Shadow", Shadow);
    fields.Add("rigidbody2D", rigidbody2D);
}

void SpamEffect::Awake() {
    rigidbody2D->ContactBegan.Subscribe(this, [this](Ref<Collider>) { Shadow->SetActive(true); });
    rigidbody2D->ContactEnded.Subscribe(this, [this](Ref<Collider>) { Shadow->SetActive(false); });
}

void SpamEffect::StartSkill(Ref<BaseCharacter> owner_) {
    SkillVariable::StartSkill(owner_);
    TakeOwnSkeleton();
    if (IsFirstStart()) Hub().eventSpamEffect.Set(this, &SpamEffect::GetEffect);
}

void SpamEffect::GetEffect(const UltimateCheckSpamEffect& record) {
    CheckStateManager->checkSpamEffect = record;
    if (!record.nameAnim.empty()) skeletonAnim->SetAnimation(0, record.nameAnim, record.isLoop);
    rigidbody2D->AddForce(DrawBetween(record.randomMin, record.randomMax));
    Tween::Scale(Obj(), record.scaleEndIn, record.scaleDurationIn).SetEase(Ease::Linear);
    StartRoutine(DesSpawn());
}

Routine SpamEffect::DesSpawn() {
    const UltimateCheckSpamEffect& record = CheckStateManager->checkSpamEffect;
    // Counted from the throw, so the swelling is part of it: 2 seconds with a scaleDurationIn of
    // 0.5 leave 1.5 at full size.
    co_await Seconds(record.durationToDesSpawn);
    Tween::Scale(Obj(), record.scaleEndOut, record.scaleDurationOut).SetEase(Ease::Linear);
    // A scaleDurationOut of 0.4 destroys the object after 0.5 seconds, when the tween is over.
    Obj().Destroy(record.scaleDurationOut + SecondsAfterShrinking);
}
