// The sound mixer, on OpenAL. A machine with no sound device gets silence; a file that cannot be read is logged once.
#pragma once

#include <AL/alc.h>

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/platform/AudioOut.h"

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

    // For the loopback output only: mixes the next samples, in one channel.
    void Render(std::span<float> samples);

private:
    struct Channel {
        unsigned source = 0;
        Voice voice = 0;
        bool loops = false;
        bool paused = false;
    };

    unsigned BufferFor(const std::string& file);
    Voice PlayBuffer(unsigned buffer, float volume, float pitch, bool loop);
    void DropSamples();
    Channel* FreeChannel();
    Channel* ChannelOf(Voice voice);
    void PlayOrPause(const Channel& channel) const;

    ALCdevice* mDevice = nullptr;
    ALCcontext* mContext = nullptr;
    std::vector<Channel> mChannels;
    std::unordered_map<std::string, unsigned> mBuffers;
    unsigned mSampleBuffer = 0;
    Voice mLastVoice = 0;
    bool mSuspended = false;
};
