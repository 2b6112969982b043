// Decodes pictures and videos that came from outside. A file that is damaged, too large or of another format
// gives nothing and a log line.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/draw/Sprite.h"
#include "engine/platform/AudioOut.h"

// The longest side, in pixels, of a decoded picture or of a video's render target.
inline constexpr int MaxMediaSide = 2048;

class VideoStream {
public:
    virtual ~VideoStream() = default;

    virtual Vec2 Size() const = 0;
    // Scales the frame that is due at that time into the target's pixels. False once the video is over.
    // Time only moves forward, until `Rewind`.
    virtual bool Show(double seconds, Picture& target) = 0;
    virtual void Rewind() = 0;
    // The first sound track; empty when there is none.
    virtual const Samples& Sound() const = 0;
};

class Media {
public:
    virtual ~Media() = default;

    // PNG or JPEG.
    virtual Sprite DecodeImage(const std::filesystem::path& file) = 0;
    // MP4. Nothing is read but this one file.
    virtual std::unique_ptr<VideoStream> OpenVideo(const std::filesystem::path& file) = 0;
};
