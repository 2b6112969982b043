#include "host/sound/OpenAlAudio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <sndfile.h>

#include <algorithm>

#include "engine/base/Log.h"

namespace {

constexpr size_t ChannelCount = 48;
constexpr float LowestPitch = 0.01f;

constexpr ALCint LoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_MONO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY,
                                     OpenAlAudio::LoopbackRate,
                                     0};

// 0 when the file cannot be read.
ALuint LoadBuffer(const std::string& file) {
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> sound(sf_open(file.c_str(), SFM_READ, &info), sf_close);
    if (!sound || info.channels > 2 || info.frames == SF_COUNT_MAX) {
        Log::Error("Cannot read the sound {}: {}", file, sound ? "not whole mono or stereo" : sf_strerror(nullptr));
        return 0;
    }
    // Compressed music overshoots a little, which would otherwise wrap round into a click.
    sf_command(sound.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
    std::vector<short> samples(size_t(info.frames) * info.channels);
    samples.resize(size_t(sf_read_short(sound.get(), samples.data(), sf_count_t(samples.size()))));

    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, info.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 ALsizei(samples.size() * sizeof(short)), info.samplerate);
    return buffer;
}

bool HasEnded(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

}  // namespace

OpenAlAudio::OpenAlAudio(Output output) {
    if (output == Output::None) return;
    const bool loopback = output == Output::Loopback;
    mDevice = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (mDevice) mContext = alcCreateContext(mDevice, loopback ? LoopbackFormat : nullptr);
    if (!mContext) {
        Log::Warning("There is no sound device; the game runs silently");
        return;
    }
    alcMakeContextCurrent(mContext);
    mChannels.resize(ChannelCount);
    for (Channel& channel : mChannels) alGenSources(1, &channel.source);
}

OpenAlAudio::~OpenAlAudio() {
    DropSamples();
    for (const Channel& channel : mChannels) alDeleteSources(1, &channel.source);
    for (const auto& [file, buffer] : mBuffers) alDeleteBuffers(1, &buffer);
    if (mContext) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(mContext);
    }
    if (mDevice) alcCloseDevice(mDevice);
}

void OpenAlAudio::Prepare(const std::string& file) { BufferFor(file); }

AudioOut::Voice OpenAlAudio::Play(const std::string& file, float volume, float pitch, bool loop) {
    return PlayBuffer(BufferFor(file), volume, pitch, loop);
}

AudioOut::Voice OpenAlAudio::PlaySamples(const Samples& samples, float volume) {
    DropSamples();
    if (!mContext || samples.mono.empty()) return 0;
    alGenBuffers(1, &mSampleBuffer);
    alBufferData(mSampleBuffer, AL_FORMAT_MONO16, samples.mono.data(), ALsizei(samples.mono.size() * sizeof(int16_t)),
                 samples.rate);
    return PlayBuffer(mSampleBuffer, volume, 1, false);
}

// OpenAL deletes no buffer that a source still holds.
void OpenAlAudio::DropSamples() {
    if (!mSampleBuffer) return;
    for (Channel& channel : mChannels) {
        ALint buffer = 0;
        alGetSourcei(channel.source, AL_BUFFER, &buffer);
        if (ALuint(buffer) != mSampleBuffer) continue;
        Stop(channel.voice);
        alSourcei(channel.source, AL_BUFFER, 0);
    }
    alDeleteBuffers(1, &mSampleBuffer);
    mSampleBuffer = 0;
}

AudioOut::Voice OpenAlAudio::PlayBuffer(unsigned buffer, float volume, float pitch, bool loop) {
    Channel* channel = buffer ? FreeChannel() : nullptr;
    if (!channel) return 0;

    *channel = {channel->source, ++mLastVoice, loop};
    alSourceRewind(channel->source);
    alSourcei(channel->source, AL_BUFFER, ALint(buffer));
    alSourcei(channel->source, AL_LOOPING, loop);
    Adjust(channel->voice, volume, pitch);
    PlayOrPause(*channel);
    return channel->voice;
}

void OpenAlAudio::Adjust(Voice voice, float volume, float pitch) {
    const Channel* channel = ChannelOf(voice);
    if (!channel) return;
    alSourcef(channel->source, AL_GAIN, std::max(0.0f, volume));
    alSourcef(channel->source, AL_PITCH, std::max(LowestPitch, pitch));
}

void OpenAlAudio::SetPaused(Voice voice, bool paused) {
    Channel* channel = ChannelOf(voice);
    if (!channel) return;
    channel->paused = paused;
    PlayOrPause(*channel);
}

void OpenAlAudio::Stop(Voice voice) {
    Channel* channel = ChannelOf(voice);
    if (!channel) return;
    alSourceStop(channel->source);
    channel->voice = 0;
}

void OpenAlAudio::SetSuspended(bool suspended) {
    mSuspended = suspended;
    for (const Channel& channel : mChannels)
        if (channel.voice) PlayOrPause(channel);
}

void OpenAlAudio::Render(std::span<float> samples) {
    alcRenderSamplesSOFT(mDevice, samples.data(), ALCsizei(samples.size()));
}

unsigned OpenAlAudio::BufferFor(const std::string& file) {
    if (!mContext) return 0;
    const auto [entry, isNew] = mBuffers.try_emplace(file);
    if (isNew) entry->second = LoadBuffer(file);
    return entry->second;
}

// When all are busy, the oldest sound that would end by itself gives way.
OpenAlAudio::Channel* OpenAlAudio::FreeChannel() {
    Channel* oldest = nullptr;
    for (Channel& channel : mChannels) {
        if (!channel.voice || HasEnded(channel.source)) return &channel;
        if (!channel.loops && (!oldest || channel.voice < oldest->voice)) oldest = &channel;
    }
    return oldest;
}

OpenAlAudio::Channel* OpenAlAudio::ChannelOf(Voice voice) {
    const auto found = std::ranges::find(mChannels, voice, &Channel::voice);
    return voice && found != mChannels.end() ? &*found : nullptr;
}

// To OpenAL, playing a source that is playing or has ended means starting it over.
void OpenAlAudio::PlayOrPause(const Channel& channel) const {
    ALint state = AL_STOPPED;
    alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
    if (channel.paused || mSuspended)
        alSourcePause(channel.source);
    else if (state == AL_INITIAL || state == AL_PAUSED)
        alSourcePlay(channel.source);
}
