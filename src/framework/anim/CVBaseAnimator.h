// The interface through which the game plays animations, whatever moves the picture. By itself it plays nothing.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

struct AnimationEvent;

inline namespace Corvane {

class CVBaseAnimator : public Component {
public:
    virtual std::string currentAnimName() const { return ""; }
    virtual float currentAnimDuration() const { return 0; }
    // The share of the current animation that has played. A one-shot's runs on past 1.
    virtual float normalizedTime() const { return 0; }
    virtual float GetAnimDuration(std::string_view /*name*/) const { return -1; }

    // False while the animation is frozen.
    virtual bool status() const { return mStatus; }
    virtual void SetStatus(bool running) { mStatus = running; }
    virtual float playSpeed() const { return mPlaySpeed; }
    virtual void SetPlaySpeed(float speed) { mPlaySpeed = speed; }

    virtual void Play(std::string_view /*animationName*/, bool /*loop*/ = false, bool /*force*/ = false) {}
    // The id is the name's `AnimationHash`.
    virtual void Play(int /*animationId*/, bool /*loop*/ = false, bool /*force*/ = false) {}
    // Holds until the next change of speed or status.
    virtual void SetTimeScale(float /*timeScale*/) {}

    // The event's name, and its three values.
    Event<const std::string&, const AnimationEvent&> onAnimTriggerEvent;
    // The animation's name; a loop completes at the end of every round.
    Event<const std::string&> onAnimCompleteCallback;

private:
    bool mStatus = true;
    float mPlaySpeed = 1;
};

}  // namespace Corvane
