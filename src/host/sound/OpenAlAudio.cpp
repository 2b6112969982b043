/*
 * Plays sounds on a fixed pool of OpenAL sources, which callers address by voice numbers that are
 * not reused. Play starts a decoded file at once; for one still decoding it claims a channel that
 * waits until TakeIn receives the buffer and begins it. Poll collects finished decoding, while
 * Render and the destructor wait for all of it. PlayOrPause settles whether a source should run,
 * from the voice's own pause and the global suspension. With no device the pool stays empty, so
 * every play returns voice 0.
 */
#include "host/sound/OpenAlAudio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <utility>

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

// A source that was claimed but has not begun is in the initial state, not stopped, so a voice
// waiting for its file does not count as ended.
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
    // Suspending first keeps voices that were waiting for a file from sounding now. Decoding must
    // finish while the context still exists, since it creates buffers there, and sources go before
    // the buffers they hold.
    SetSuspended(true);
    FinishDecoding();
    DropSamples();
    for (const Channel& channel : mChannels) alDeleteSources(1, &channel.source);
    for (const auto& [file, buffer] : mBuffers) alDeleteBuffers(1, &buffer);
    if (mContext) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(mContext);
    }
    if (mDevice) alcCloseDevice(mDevice);
}

void OpenAlAudio::Prepare(const std::string& file) {
    // A file that failed stays in mBuffers with buffer 0, so it is neither read nor logged again.
    if (!mContext || mBuffers.contains(file) || mDecoding.contains(file)) return;
    if (file.ends_with(".ogg"))
        mDecoding.emplace(file, std::async(std::launch::async, SoundBuffer::Load, file));
    else
        TakeIn(file, SoundBuffer::Load(file));
}

void OpenAlAudio::Poll() {
    const auto finished = std::ranges::find_if(mDecoding, [](const auto& pair) {
        return pair.second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // At most one file is taken in per call; others that are ready wait for later calls.
    if (finished == mDecoding.end()) return;
    // TakeIn refers to the key inside the map entry, so the entry is erased only afterwards.
    TakeIn(finished->first, finished->second.get());
    mDecoding.erase(finished);
}

void OpenAlAudio::FinishDecoding() {
    for (auto& [file, decoding] : std::exchange(mDecoding, {})) TakeIn(file, decoding.get());
}

void OpenAlAudio::TakeIn(const std::string& file, const SoundBuffer& buffer) {
    if (!buffer.id) Log::Error("Cannot read the sound {}: {}", file, buffer.problem);
    mBuffers[file] = buffer.id;
    // Waiting voices begin even with buffer 0: OpenAL stops a source that plays without a buffer
    // at once, which makes the channel free again.
    for (Channel& channel : mChannels)
        if (channel.voice && channel.awaited == file) Begin(channel, buffer.id);
}

AudioOut::Voice OpenAlAudio::Play(const std::string& file, float volume, float pitch, bool loop) {
    Prepare(file);
    if (const auto kept = mBuffers.find(file); kept != mBuffers.end())
        return PlayBuffer(kept->second, volume, pitch, loop);
    Channel* channel = Claim(volume, pitch, loop);
    if (!channel) return 0;
    channel->awaited = file;
    return channel->voice;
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
        // The voice is stopped first, because OpenAL refuses to change the buffer of a playing or
        // paused source.
        Stop(channel.voice);
        alSourcei(channel.source, AL_BUFFER, 0);
    }
    alDeleteBuffers(1, &mSampleBuffer);
    mSampleBuffer = 0;
}

AudioOut::Voice OpenAlAudio::PlayBuffer(unsigned buffer, float volume, float pitch, bool loop) {
    // Buffer 0 stands for an unreadable file, and no channel is taken from another sound for it.
    Channel* channel = buffer ? Claim(volume, pitch, loop) : nullptr;
    if (!channel) return 0;
    Begin(*channel, buffer);
    return channel->voice;
}

// Gives a channel to a new voice, which is silent until it begins.
OpenAlAudio::Channel* OpenAlAudio::Claim(float volume, float pitch, bool loop) {
    // The channel gets a new voice number, so whoever held the previous voice can no longer affect
    // it.
    Channel* channel = FreeChannel();
    if (!channel) return nullptr;
    *channel = {channel->source, ++mLastVoice, loop};
    // Rewinding returns the source to its initial state, where its buffer may be changed and
    // HasEnded is false.
    alSourceRewind(channel->source);
    alSourcei(channel->source, AL_BUFFER, 0);
    alSourcei(channel->source, AL_LOOPING, loop);
    Adjust(channel->voice, volume, pitch);
    return channel;
}

void OpenAlAudio::Begin(Channel& channel, unsigned buffer) const {
    channel.awaited.clear();
    alSourcei(channel.source, AL_BUFFER, ALint(buffer));
    PlayOrPause(channel);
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
    // Remembered even while the file is decoding, so the voice does not start when its buffer
    // arrives.
    channel->paused = paused;
    PlayOrPause(*channel);
}

void OpenAlAudio::Stop(Voice voice) {
    Channel* channel = ChannelOf(voice);
    if (!channel) return;
    alSourceStop(channel->source);
    // Voice 0 marks the channel free. TakeIn checks it too, so a voice stopped while waiting does
    // not begin later.
    channel->voice = 0;
}

void OpenAlAudio::SetSuspended(bool suspended) {
    mSuspended = suspended;
    for (const Channel& channel : mChannels)
        if (channel.voice) PlayOrPause(channel);
}

void OpenAlAudio::Render(std::span<float> samples) {
    // Waiting here keeps the mixed output from depending on how fast the decoding threads ran.
    FinishDecoding();
    alcRenderSamplesSOFT(mDevice, samples.data(), ALCsizei(samples.size()));
}

// When all are busy, the oldest sound that would end by itself gives way.
OpenAlAudio::Channel* OpenAlAudio::FreeChannel() {
    Channel* oldest = nullptr;
    for (Channel& channel : mChannels) {
        if (!channel.voice || HasEnded(channel.source)) return &channel;
        // Lower numbers are older. If all channels are busy, with voice 7 looping and 9 the lowest
        // that does not, 9 gives way; if all loop, the new sound is refused.
        if (!channel.loops && (!oldest || channel.voice < oldest->voice)) oldest = &channel;
    }
    return oldest;
}

OpenAlAudio::Channel* OpenAlAudio::ChannelOf(Voice voice) {
    const auto found = std::ranges::find(mChannels, voice, &Channel::voice);
    // Free channels carry voice 0, so without this test a lookup of 0 would find one of them.
    return voice && found != mChannels.end() ? &*found : nullptr;
}

// To OpenAL, playing a source that is playing or has ended means starting it over.
void OpenAlAudio::PlayOrPause(const Channel& channel) const {
    if (!channel.awaited.empty()) return;
    ALint state = AL_STOPPED;
    alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
    // Pausing a source that has not started leaves it in the initial state, so a sound requested
    // during suspension starts on resuming.
    if (channel.paused || mSuspended)
        alSourcePause(channel.source);
    else if (state == AL_INITIAL || state == AL_PAUSED)
        alSourcePlay(channel.source);
}
