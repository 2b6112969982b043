// Outside pictures through SDL2_image, and outside videos through FFmpeg.
#pragma once

#include "engine/platform/Media.h"

class DesktopMedia final : public Media {
public:
    Sprite DecodeImage(const std::filesystem::path& file) override;
    std::unique_ptr<VideoStream> OpenVideo(const std::filesystem::path& file) override;
};
