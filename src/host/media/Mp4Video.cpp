/*
 * Plays the video track against a clock that the caller supplies, keeping one decoded frame in
 * hand until it falls due. The constructor decodes that frame, takes the size and start time from
 * it, then reads the sound through a second Mp4Track on the same file. Show converts due frames to
 * RGBA and fetches their successors.
 */
#include "host/media/Mp4Video.h"

#include <stdexcept>

namespace {

// Two minutes at 48000 Hz, or about 130 seconds at 44100 Hz.
constexpr size_t MaxSoundSamples = 48000 * 120;
// A video that is further behind than this catches up over several calls.
constexpr int MaxFramesPerShow = 8;
constexpr int BytesPerPixel = 4;
// The scaler's vector code may write a little past the last row.
constexpr size_t ScalerSlack = 256;

void MixDown(const AVFrame& frame, std::vector<int16_t>& mono) {
    const int channels = frame.ch_layout.nb_channels;
    for (int i = 0; i < frame.nb_samples; ++i) {
        float sum = 0;
        for (int channel = 0; channel < channels; ++channel)
            sum += reinterpret_cast<const float*>(frame.extended_data[channel])[i];
        // The channels are averaged: 0.5 and 1.0 give 0.75, stored as 24575. The clamp catches
        // peaks beyond full scale, which would not fit 16 bits.
        mono.push_back(int16_t(std::clamp(RoundToInt(sum / float(channels) * INT16_MAX), -INT16_MAX, INT16_MAX)));
    }
}

// AAC, MP3 and Opus all decode to planar floats; any other track, like a missing one, is silence.
Samples ReadSound(const std::filesystem::path& file) try {
    Samples sound;
    Mp4Track track(file, AVMEDIA_TYPE_AUDIO);
    while (const AVFrame* frame = track.Next()) {
        if (frame->format != AV_SAMPLE_FMT_FLTP || sound.mono.size() >= MaxSoundSamples) break;
        sound.rate = frame->sample_rate;
        MixDown(*frame, sound.mono);
    }
    return sound;
} catch (const std::runtime_error&) {
    return {};
}

}  // namespace

Mp4Video::Mp4Video(const std::filesystem::path& file) : mPictures(file, AVMEDIA_TYPE_VIDEO), mComing(mPictures.Next()) {
    if (!mComing) throw std::runtime_error("its first frame is damaged");
    mStartSeconds = mPictures.SecondsAt(*mComing);
    mSize = Vec2(mComing->width, mComing->height);
    mSound = ReadSound(file);
}

Mp4Video::~Mp4Video() { FFmpeg::Get().sws_freeContext(mScaler); }

bool Mp4Video::Show(double seconds, Picture& target) {
    if (!mComing) return false;
    // Times count from the first frame: if that is stamped 2.0, a frame stamped 2.5 is due at 0.5.
    // Scale must come before Next, which overwrites the frame.
    for (int i = 0; i < MaxFramesPerShow && mComing && mPictures.SecondsAt(*mComing) - mStartSeconds <= seconds; ++i) {
        Scale(*mComing, target);
        mComing = mPictures.Next();
    }
    return true;
}

void Mp4Video::Rewind() {
    mPictures.Rewind();
    mComing = mPictures.Next();
}

void Mp4Video::Scale(const AVFrame& frame, Picture& target) {
    const FFmpeg& av = FFmpeg::Get();
    const int width = int(target.raster.x), height = int(target.raster.y);
    // Reuses the scaler while sizes and format stay the same and otherwise replaces it, so the old
    // pointer must not be kept.
    mScaler = av.sws_getCachedContext(mScaler, frame.width, frame.height, AVPixelFormat(frame.format), width, height,
                                      AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!mScaler) return;
    const int strides[4] = {width * BytesPerPixel};
    target.pixels.resize(size_t(strides[0]) * height + ScalerSlack);
    uint8_t* const planes[4] = {target.pixels.data()};
    av.sws_scale(mScaler, frame.data, frame.linesize, 0, frame.height, planes, strides);
    ++target.revision;
}
