// Plays a fixed sequence of animations on a skeleton, from the first each time it is enabled. The last one stays.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class SkeletonAnimation;

inline namespace Corvane {

struct AutoAnimInfo {
    void Fields(FieldList& fields);

    // Empty for the rest pose.
    std::string name;
    bool loop = false;
    // Seconds until the next entry. At 0 a one-shot plays to its end, and a loop does not wait.
    float duration = 0;
};

class CVSpineAutoAnim : public Component {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;

    // In place of the skeleton on this object.
    void SetAnimationPlayer(Ref<SkeletonAnimation> player) { mAnimationPlayer = player; }

    std::vector<AutoAnimInfo> AnimFlowData;

private:
    void Restart();
    Routine CRPlay();

    Ref<SkeletonAnimation> mAnimationPlayer;
    RoutineHandle mSequence;
    bool mIsInit = false;
};

}  // namespace Corvane
