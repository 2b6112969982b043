/*
 * Counts hits that follow one another within two seconds and restarts a clip for each. SetHit
 * carries the run on or begins it again at 1, judging by the time of the last hit; CheckTimeOut
 * clears a run that has lapsed.
 */
#include "skills/effects/HitCountEffect.h"

#include "app/GlobalInfo.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(HitCountEffect);

namespace {

constexpr double LongestGapSeconds = 2;

}  // namespace

void HitCountEffect::Fields(FieldList& fields) {
    fields.Add("HitcountImage", HitcountImage);
    fields.Add("NUMBER_01", NUMBER_01);
    fields.Add("NUMBER_02", NUMBER_02);
    fields.Add("EffectAnimator", EffectAnimator);
}

void HitCountEffect::SetHit() {
    mCurrentHit = IsRunOver() ? 1 : mCurrentHit + 1;
    mLastHitTime = Time::PreciseNow();
    // Showing the parent can bring on OnEnable and so CheckTimeOut; with the old time still in
    // place that could hide the counter again.
    Obj().Parent()->SetActive(true);
    EffectAnimator->Stop();
    NUMBER_01->SetActive(false);
    NUMBER_02->SetActive(false);

    const bool isRun = mCurrentHit > 1;
    // On a third hit the texts get 2 and 3; on a first hit only this one is set, to 1.
    NUMBER_01->SetNumber(isRun ? mCurrentHit - 1 : mCurrentHit);
    if (isRun) NUMBER_02->SetNumber(mCurrentHit);
    EffectAnimator->Restart(isRun ? "anim_02" : "anim_01");
    for (const Ref<Image>& image : HitcountImage) image->sprite = GlobalInfo::I().Hits.at(isRun ? 1 : 0);
}

void HitCountEffect::CheckTimeOut() {
    if (mCurrentHit > 0 && IsRunOver()) ForceHide();
}

void HitCountEffect::ForceHide() {
    mCurrentHit = 0;
    Obj().Parent()->SetActive(false);
}

bool HitCountEffect::IsRunOver() const { return Time::PreciseNow() - mLastHitTime > LongestGapSeconds; }
