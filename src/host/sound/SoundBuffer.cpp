/*
 * Decodes a whole file to 16-bit samples with libsndfile and copies them into a new OpenAL buffer.
 * Only the opening is serialised between threads; decoding can overlap.
 */
#include "host/sound/SoundBuffer.h"

#include <AL/al.h>
#include <sndfile.h>

#include <memory>
#include <mutex>
#include <vector>

namespace {

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

// libsndfile keeps the outcome of opening a file in globals.
SoundFile Open(const std::string& file, SF_INFO& info, std::string& problem) {
    static std::mutex opening;
    const std::lock_guard lock(opening);
    SoundFile opened(sf_open(file.c_str(), SFM_READ, &info), sf_close);
    // With no file, this reads the global error, so it must happen before the lock is released.
    if (!opened) problem = sf_strerror(nullptr);
    return opened;
}

}  // namespace

SoundBuffer SoundBuffer::Load(const std::string& file) {
    SoundBuffer buffer;
    SF_INFO info{};
    const SoundFile sound = Open(file, info, buffer.problem);
    if (!sound) return buffer;
    // SF_COUNT_MAX means the length is unknown, which would make the allocation below absurd.
    if (info.channels > 2 || info.frames == SF_COUNT_MAX) return {.problem = "not whole mono or stereo"};

    // Compressed music overshoots a little, which would otherwise wrap round into a click.
    sf_command(sound.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
    std::vector<short> samples(size_t(info.frames) * info.channels);
    // Keeps only what was really decoded, which may be less than the header promised.
    samples.resize(size_t(sf_read_short(sound.get(), samples.data(), sf_count_t(samples.size()))));

    alGenBuffers(1, &buffer.id);
    alBufferData(buffer.id, info.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 ALsizei(samples.size() * sizeof(short)), info.samplerate);
    return buffer;
}
