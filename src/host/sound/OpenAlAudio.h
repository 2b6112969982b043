// The sound mixer, on OpenAL. A machine with no sound device gets silence; a file that cannot be read is logged once.
// Music takes long to decode, so that is done aside, and a voice that asks for it early begins when it is ready.
#pragma once

#include <AL/alc.h>

#include <future>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/platform/AudioOut.h"
#include "host/sound/SoundBuffer.h"

class OpenAlAudio final : public AudioOut {
public:
    enum class Output { Speakers, Loopback, None };
    static constexpr int LoopbackRate = 44100;

    explicit OpenAlAudio(Output output);
    OpenAlAudio(const OpenAlAudio&) = delete;
    ~OpenAlAudio() override;

    void Prepare(const std::string& file) override;
    Voice Play(const std::string& file, float volume, float pitch, bool loop) override;
    Voice PlaySamples(const Samples& samples, float volume) override;
    void Adjust(Voice voice, float volume, float pitch) override;
    void SetPaused(Voice voice, bool paused) override;
    void Stop(Voice voice) override;
    void SetSuspended(bool suspended) override;

    // Once a frame: takes in what has been decoded.
    void Poll();
    // For the loopback output only: mixes the next samples, in one channel.
    void Render(std::span<float> samples);

private:
    struct Channel {
        unsigned source = 0;
        Voice voice = 0;
        bool loops = false;
        bool paused = false;
        // The file that is still being decoded for it.
        std::string awaited;
    };

    void FinishDecoding();
    void TakeIn(const std::string& file, const SoundBuffer& buffer);
    Channel* Claim(float volume, float pitch, bool loop);
    Voice PlayBuffer(unsigned buffer, float volume, float pitch, bool loop);
    void Begin(Channel& channel, unsigned buffer) const;
    void DropSamples();
    Channel* FreeChannel();
    Channel* ChannelOf(Voice voice);
    void PlayOrPause(const Channel& channel) const;

    ALCdevice* mDevice = nullptr;
    ALCcontext* mContext = nullptr;
    std::vector<Channel> mChannels;
    std::unordered_map<std::string, unsigned> mBuffers;
    std::unordered_map<std::string, std::future<SoundBuffer>> mDecoding;
    unsigned mSampleBuffer = 0;
    Voice mLastVoice = 0;
    bool mSuspended = false;
};
