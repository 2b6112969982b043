// One playing of an animation on a skeleton's track. It stays readable after another has replaced it.
#pragma once

#include <memory>

#include "engine/base/Event.h"
#include "engine/skeleton/rig/RigAnimation.h"

class TrackEntry {
public:
    TrackEntry(std::shared_ptr<const RigAnimation> animation, bool loop)
        : Loop(loop), mAnimation(std::move(animation)) {}

    const RigAnimation& GetAnimation() const { return *mAnimation; }
    const std::string& Name() const { return mAnimation->name; }
    float Duration() const { return mAnimation->duration; }
    // Where in the animation the track stands: wrapped for a loop, held at the end otherwise.
    float AnimationTime() const {
        return Loop && Duration() > 0 ? std::fmod(TrackTime, Duration()) : std::min(TrackTime, Duration());
    }

    // Seconds played. A one-shot's runs on past its end.
    float TrackTime = 0;
    float TimeScale = 1;
    bool Loop;
    Event<TrackEntry&> Complete;

private:
    friend class SkeletonAnimation;

    std::shared_ptr<const RigAnimation> mAnimation;
    bool mHasBegun = false;
};
