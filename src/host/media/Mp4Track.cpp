/*
 * Construction opens the file, picks one stream and starts its decoder, and a failure at any of
 * these steps throws. Next then pulls frames out, calling Feed for another packet when the decoder
 * runs dry. One packet and one frame are reused throughout, so a frame must be consumed before the
 * next is asked for.
 */
#include "host/media/Mp4Track.h"

#include <stdexcept>

namespace {

constexpr int64_t MaxFramePixels = 4096 * 2304;

void Require(bool holds, const char* problem) {
    if (!holds) throw std::runtime_error(problem);
}

}  // namespace

template <class T>
Mp4Track::Owned<T> Mp4Track::Own(T* made, void (*release)(T**)) {
    Require(made, "out of memory");
    return {made, [release](T* owned) { release(&owned); }};
}

Mp4Track::Mp4Track(const std::filesystem::path& file, AVMediaType type)
    : mPacket(Own(av.av_packet_alloc(), av.av_packet_free)), mFrame(Own(av.av_frame_alloc(), av.av_frame_free)) {
    OpenFile(file);
    OpenDecoder(type);
}

void Mp4Track::OpenFile(const std::filesystem::path& file) {
    AVDictionary* options = nullptr;
    av.av_dict_set(&options, "protocol_whitelist", "file", 0);
    av.av_dict_set(&options, "enable_drefs", "0", 0);
    AVFormatContext* opened = nullptr;
    // The "file:" prefix keeps a colon in the path from being taken for a protocol. On failure
    // FFmpeg frees the context and leaves `opened` null, which is what gets tested, after the
    // options are freed.
    av.avformat_open_input(&opened, ("file:" + file.string()).c_str(), av.av_find_input_format("mp4"), &options);
    av.av_dict_free(&options);
    Require(opened, "it is no whole MP4 file");
    mFile = Own(opened, av.avformat_close_input);
}

void Mp4Track::OpenDecoder(AVMediaType type) {
    const AVCodec* codec = nullptr;
    mStream = av.av_find_best_stream(mFile.get(), type, -1, -1, &codec, 0);
    Require(mStream >= 0, "it has no track that can be decoded");
    mDecoder = Own(av.avcodec_alloc_context3(codec), av.avcodec_free_context);
    // Must be set before the decoder opens. A 4096x4096 frame has 16777216 pixels, over the limit
    // of 9437184, and is refused.
    mDecoder->max_pixels = MaxFramePixels;
    Require(av.avcodec_parameters_to_context(mDecoder.get(), mFile->streams[mStream]->codecpar) >= 0 &&
                av.avcodec_open2(mDecoder.get(), codec, nullptr) >= 0,
            "its decoder does not start");
}

const AVFrame* Mp4Track::Next() {
    for (;;) {
        const int result = av.avcodec_receive_frame(mDecoder.get(), mFrame.get());
        if (result == 0) return mFrame.get();
        if (result != AVERROR(EAGAIN) || !Feed()) return nullptr;
    }
}

// Hands the decoder the track's next packet, or the notice that there is no other.
bool Mp4Track::Feed() {
    while (av.av_read_frame(mFile.get(), mPacket.get()) >= 0) {
        const bool ours = mPacket->stream_index == mStream;
        const bool taken = ours && av.avcodec_send_packet(mDecoder.get(), mPacket.get()) >= 0;
        av.av_packet_unref(mPacket.get());
        if (ours) return taken;
    }
    // The null packet starts draining, so frames the decoder held back for reordering still come
    // out.
    return av.avcodec_send_packet(mDecoder.get(), nullptr) >= 0;
}

double Mp4Track::SecondsAt(const AVFrame& frame) const {
    return double(frame.best_effort_timestamp) * av_q2d(mFile->streams[mStream]->time_base);
}

void Mp4Track::Rewind() {
    av.av_seek_frame(mFile.get(), mStream, 0, AVSEEK_FLAG_BACKWARD);
    // Without the flush, a drained decoder would accept no more packets.
    av.avcodec_flush_buffers(mDecoder.get());
}
