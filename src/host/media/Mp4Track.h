// One track of an MP4 file, decoded frame by frame. The file is outside input: it is read as MP4 whatever it
// claims to be, may not refer to other files, and its frames are bounded in size.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "host/media/FFmpeg.h"

class Mp4Track {
public:
    // Throws std::runtime_error when the file has no such track that can be read.
    Mp4Track(const std::filesystem::path& file, AVMediaType type);

    // Null at the end, or where the file is damaged. The frame lasts until the next call.
    const AVFrame* Next();
    // When a frame is due.
    double SecondsAt(const AVFrame& frame) const;
    void Rewind();

private:
    template <class T>
    using Owned = std::unique_ptr<T, std::function<void(T*)>>;

    template <class T>
    static Owned<T> Own(T* made, void (*release)(T**));
    void OpenFile(const std::filesystem::path& file);
    void OpenDecoder(AVMediaType type);
    bool Feed();

    const FFmpeg& av = FFmpeg::Get();
    Owned<AVFormatContext> mFile;
    Owned<AVCodecContext> mDecoder;
    Owned<AVPacket> mPacket;
    Owned<AVFrame> mFrame;
    int mStream = 0;
};
