/*
 * Opens two libraries at run time and fills a table of function pointers, one for each name in
 * FFMPEG_FUNCTIONS.
 */
#include "host/media/FFmpeg.h"

#include <dlfcn.h>

#include <stdexcept>

namespace {

// The versions that the headers describe. The first brings the codecs and the utilities with it.
constexpr const char* FormatLibrary = "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR);
constexpr const char* ScaleLibrary = "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR);

void* Found(void* address) {
    if (!address) throw std::runtime_error(dlerror());
    return address;
}

FFmpeg Load() {
    void* const format = Found(dlopen(FormatLibrary, RTLD_LAZY));
    void* const scale = Found(dlopen(ScaleLibrary, RTLD_LAZY));
    const auto find = [=](const char* name) {
        void* address = dlsym(format, name);
        // dlsym also searches what the first library depends on, which finds the codec functions;
        // only the rest are looked up in the second.
        return address ? address : Found(dlsym(scale, name));
    };
    FFmpeg av;
#define BIND(name) av.name = reinterpret_cast<decltype(av.name)>(find(#name));
    FFMPEG_FUNCTIONS(BIND)
#undef BIND
    av.av_log_set_level(AV_LOG_QUIET);
    return av;
}

}  // namespace

const FFmpeg& FFmpeg::Get() {
    // If Load throws, the next call tries again.
    static const FFmpeg av = Load();
    return av;
}
