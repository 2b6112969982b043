// FFmpeg's libraries, loaded when they are first asked for: linking them would slow every start of the game.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

// clang-format off
#define FFMPEG_FUNCTIONS(X)                                                                                     \
    X(av_dict_free) X(av_dict_set) X(av_find_best_stream) X(av_find_input_format) X(av_frame_alloc)             \
    X(av_frame_free) X(av_log_set_level) X(av_packet_alloc) X(av_packet_free) X(av_packet_unref)                \
    X(av_read_frame) X(av_seek_frame) X(avcodec_alloc_context3) X(avcodec_flush_buffers)                        \
    X(avcodec_free_context) X(avcodec_open2) X(avcodec_parameters_to_context) X(avcodec_receive_frame)          \
    X(avcodec_send_packet) X(avformat_close_input) X(avformat_open_input) X(sws_freeContext)                    \
    X(sws_getCachedContext) X(sws_scale)
// clang-format on

struct FFmpeg {
    // Throws std::runtime_error when the libraries are not installed.
    static const FFmpeg& Get();

#define DECLARE(name) decltype(&::name) name;
    FFMPEG_FUNCTIONS(DECLARE)
#undef DECLARE
};
