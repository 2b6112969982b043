// Drives the skeleton on its own object. Freezing and play speed are independent: unfreezing brings back the speed
// that was last asked for.
#pragma once

#include <unordered_map>

#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/anim/AnimationHash.h"
#include "framework/anim/CVBaseAnimator.h"

inline namespace Corvane {

class CVSpineAnimator : public CVBaseAnimator {
public:
    void Awake() override;
    void Start() override;

    float normalizedTime() const override;
    void SetStatus(bool running) override;
    void SetPlaySpeed(float speed) override;
    // Leaves alone an animation that already plays with the same loop flag. An unknown one clears the tracks.
    void Play(std::string_view animationName, bool loop = false, bool force = false) override;
    void Play(int animationId, bool loop = false, bool force = false) override;
    void SetTimeScale(float timeScale) override { SkeletionAni()->timeScale = timeScale; }

    Ref<SkeletonAnimation> SkeletionAni() const { return mAnimator ? mAnimator : GetComponent<SkeletonAnimation>(); }

private:
    void ApplySpeed() { SetTimeScale(status() ? playSpeed() : 0); }

    Ref<SkeletonAnimation> mAnimator;
    std::unordered_map<int, std::string> mHashToName;
};

}  // namespace Corvane
