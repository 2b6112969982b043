// The whole of a sound file, decoded into a buffer of the current OpenAL context. Any thread may load one.
#pragma once

#include <string>

struct SoundBuffer {
    static SoundBuffer Load(const std::string& file);

    // The caller deletes it. 0 if the file could not be read, and then `problem` says why.
    unsigned id = 0;
    std::string problem;
};
