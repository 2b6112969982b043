// A full-screen house ad with its countdown. The game's time stands still under it, so it keeps a time of its
// own, which the ad service advances.
#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class Text;

class AdCard : public Component {
public:
    static constexpr float CountdownSeconds = 3;

    void Fields(FieldList& fields) override;

    void Begin(bool rewarded);
    void Advance(float seconds);
    bool HasRunItsCourse() const { return mElapsed >= CountdownSeconds; }
    bool IsDismissed() const { return mDismissed; }

    Ref<Button> AdClose;
    Ref<Text> Status;
    Ref<Image> Progress;
    Ref<Object> Finished, Rays, Star, Pitch;

private:
    std::string StatusLine() const;
    void Pose();

    float mElapsed = 0;
    bool mRewarded = false;
    bool mDismissed = false;
};
