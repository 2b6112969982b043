// Plays a video file into a render target, which an image can show as its sprite, with the video's own sound.
// It runs in unscaled time, and stops when it is disabled.
#pragma once

#include "engine/platform/Media.h"
#include "engine/scene/Component.h"

using RenderTarget = std::shared_ptr<Picture>;

// Clear at first. Each side is kept between 1 and MaxMediaSide pixels.
RenderTarget MakeRenderTarget(int width, int height);

class VideoPlayer : public Component {
public:
    void Animate() override;
    void OnDisable() override { Stop(); }

    // False when the file cannot be played. Without a target, one of the video's own size is made.
    bool Open(const std::filesystem::path& file, RenderTarget target = {});
    const RenderTarget& Target() const { return mTarget; }

    // From the start.
    void Play(bool loop);
    void Stop();
    bool IsPlaying() const { return mPlaying; }
    void SetVolume(float volume);

    // At the end of every pass.
    Event<> Ended;

private:
    std::unique_ptr<VideoStream> mStream;
    RenderTarget mTarget;
    AudioOut::Voice mVoice = 0;
    double mSeconds = 0;
    float mVolume = 1;
    bool mLoop = false;
    bool mPlaying = false;
};
