/*
 * Walks a skeleton through AnimFlowData in a single routine. Restart keeps its handle and stops
 * the previous run first, so two runs never drive the skeleton at once.
 */
#include "framework/anim/CVSpineAutoAnim.h"

#include "engine/assets/Fields.h"
#include "engine/skeleton/SkeletonAnimation.h"

inline namespace Corvane {

REGISTER_COMPONENT(CVSpineAutoAnim);

void AutoAnimInfo::Fields(FieldList& fields) {
    fields.Add("name", name);
    fields.Add("loop", loop);
    fields.Add("duration", duration);
}

void CVSpineAutoAnim::Fields(FieldList& fields) { fields.Add("AnimFlowData", AnimFlowData); }

void CVSpineAutoAnim::Awake() {
    // A player handed over before waking is kept.
    if (!mAnimationPlayer) mAnimationPlayer = GetComponent<SkeletonAnimation>();
}

void CVSpineAutoAnim::Start() {
    mIsInit = true;
    Restart();
}

void CVSpineAutoAnim::OnEnable() {
    // Does nothing before Start has run, so the first enabling does not start the sequence twice.
    if (mIsInit) Restart();
}

void CVSpineAutoAnim::Restart() {
    mSequence.Stop();
    mSequence = StartRoutine(CRPlay());
}

Routine CVSpineAutoAnim::CRPlay() {
    // The player is tested before each step, as it may have gone during the wait.
    for (size_t i = 0; i < AnimFlowData.size() && mAnimationPlayer; ++i) {
        const AutoAnimInfo step = AnimFlowData[i];
        const std::shared_ptr<TrackEntry> entry = step.name.empty()
                                                      ? mAnimationPlayer->SetEmptyAnimation()
                                                      : mAnimationPlayer->SetAnimation(0, step.name, step.loop);
        // A one-shot of 1.2 seconds waits 1.2 at duration 0, but only 0.5 at duration 0.5.
        const float wait = step.duration > 0 || step.loop ? step.duration : entry->Duration();
        if (wait > 0) co_await Seconds(wait);
    }
}

}  // namespace Corvane
