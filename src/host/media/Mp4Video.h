// An MP4 file as a video stream. Pictures are decoded as they fall due; the sound is decoded when it opens.
#pragma once

#include "engine/platform/Media.h"
#include "host/media/Mp4Track.h"

class Mp4Video final : public VideoStream {
public:
    // Throws std::runtime_error unless the video can be read from its first frame.
    explicit Mp4Video(const std::filesystem::path& file);
    Mp4Video(const Mp4Video&) = delete;
    ~Mp4Video() override;

    Vec2 Size() const override { return mSize; }
    bool Show(double seconds, Picture& target) override;
    void Rewind() override;
    const Samples& Sound() const override { return mSound; }

private:
    void Scale(const AVFrame& frame, Picture& target);

    Mp4Track mPictures;
    // The next frame to show; null after the last.
    const AVFrame* mComing;
    double mStartSeconds = 0;
    Vec2 mSize;
    SwsContext* mScaler = nullptr;
    Samples mSound;
};
