/*
 * Adapts a SkeletonAnimation to the common animator interface. Awake indexes the rig's animation
 * names by hash, and Start forwards the skeleton's events to those of the base class. Playing by
 * id looks up the name and continues as playing by name, while status and speed meet in one time
 * scale.
 */
#include "framework/anim/CVSpineAnimator.h"

inline namespace Corvane {

REGISTER_COMPONENT(CVSpineAnimator);

void CVSpineAnimator::Awake() {
    mAnimator = GetComponent<SkeletonAnimation>();
    if (!mAnimator->GetRig()) return;
    for (const auto& [name, animation] : mAnimator->GetRig()->animations) mHashToName[AnimationHash(name)] = name;
}

void CVSpineAnimator::Start() {
    mAnimator->OnEvent.Subscribe(this,
                                 [this](const AnimationEvent& event) { onAnimTriggerEvent.Raise(event.name, event); });
    mAnimator->OnComplete.Subscribe(this, [this](TrackEntry& entry) { onAnimCompleteCallback.Raise(entry.Name()); });
}

float CVSpineAnimator::normalizedTime() const {
    const std::shared_ptr<TrackEntry> entry = SkeletionAni()->GetCurrent();
    if (!entry || entry->Duration() == 0) return 0;
    // At 3 seconds into a 2-second animation a one-shot gives 1.5, while a loop's time wraps and
    // gives 0.5.
    return (entry->Loop ? entry->AnimationTime() : entry->TrackTime) / entry->Duration();
}

void CVSpineAnimator::SetStatus(bool running) {
    // The base stores the value first, because ApplySpeed reads it back. A speed of 2 set while
    // frozen is only remembered, and takes effect on unfreezing.
    CVBaseAnimator::SetStatus(running);
    ApplySpeed();
}

void CVSpineAnimator::SetPlaySpeed(float speed) {
    CVBaseAnimator::SetPlaySpeed(speed);
    ApplySpeed();
}

void CVSpineAnimator::Play(std::string_view animationName, bool loop, bool) {
    SkeletonAnimation& skeleton = *SkeletionAni();
    const std::shared_ptr<TrackEntry> current = skeleton.GetCurrent();
    if (!skeleton.HasAnimation(animationName))
        skeleton.ClearTracks();
    else if (!current || current->Name() != animationName || current->Loop != loop)
        skeleton.SetAnimation(0, animationName, loop);
}

void CVSpineAnimator::Play(int animationId, bool loop, bool force) {
    const auto known = mHashToName.find(animationId);
    // An unknown id goes on as an empty name. A known one is passed as a view of the string in the
    // map, without a copy.
    Play(known == mHashToName.end() ? std::string_view() : known->second, loop, force);
}

}  // namespace Corvane
