/*
 * Decodes a video into a shared picture while its sound plays as a separate voice. Open must
 * succeed before Play does anything, and Animate then moves the clock on and asks the stream for
 * the picture at that time. A stream that has nothing more to show ends the pass, which restarts
 * or stops it.
 */
#include "engine/media/VideoPlayer.h"

#include "engine/platform/Platform.h"

RenderTarget MakeRenderTarget(int width, int height) {
    const auto target = std::make_shared<Picture>();
    target->size = target->raster = Vec2(std::clamp(width, 1, MaxMediaSide), std::clamp(height, 1, MaxMediaSide));
    return target;
}

bool VideoPlayer::Open(const std::filesystem::path& file, RenderTarget target) {
    Stop();
    Media* const media = GetPlatform().media;
    mStream = media ? media->OpenVideo(file) : nullptr;
    if (!mStream) return false;
    mTarget = target ? target : MakeRenderTarget(int(mStream->Size().x), int(mStream->Size().y));
    return true;
}

void VideoPlayer::Play(bool loop) {
    Stop();
    if (!mStream) return;
    mLoop = loop;
    mPlaying = true;
    mSeconds = 0;
    mStream->Rewind();
    mStream->Show(0, *mTarget);
    mVoice = GetPlatform().audio.PlaySamples(mStream->Sound(), mVolume);
}

void VideoPlayer::Stop() {
    mPlaying = false;
    // The handle is zeroed as it is handed over, so a second Stop cannot end the same voice twice.
    GetPlatform().audio.Stop(std::exchange(mVoice, 0));
}

void VideoPlayer::SetVolume(float volume) {
    mVolume = volume;
    GetPlatform().audio.Adjust(mVoice, volume, 1);
}

void VideoPlayer::Animate() {
    if (!mPlaying || mStream->Show(mSeconds += Time::UnscaledDelta(), *mTarget)) return;
    if (mLoop)
        Play(true);
    else
        Stop();
    // Raised last, so a listener finds the next pass already running, or the player stopped, and
    // may call Play itself.
    Ended.Raise();
}
