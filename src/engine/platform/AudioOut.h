// The sound mixer. A voice that has ended, and voice 0, are safe to use and do nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A sound that was decoded while the game runs.
struct Samples {
    std::vector<int16_t> mono;
    // Samples a second.
    int rate = 0;
};

class AudioOut {
public:
    using Voice = uint64_t;

    virtual ~AudioOut() = default;

    // A hint that the file will be played soon.
    virtual void Prepare(const std::string& file) = 0;
    virtual Voice Play(const std::string& file, float volume, float pitch, bool loop) = 0;
    // Once through. It takes the place of the samples played before.
    virtual Voice PlaySamples(const Samples& samples, float volume) = 0;
    virtual void Adjust(Voice voice, float volume, float pitch) = 0;
    virtual void SetPaused(Voice voice, bool paused) = 0;
    virtual void Stop(Voice voice) = 0;
    // Holds the whole mix while the game is suspended.
    virtual void SetSuspended(bool suspended) = 0;
};
