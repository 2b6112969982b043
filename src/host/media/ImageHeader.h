// The size that a PNG or JPEG file claims, read without decoding it: a small file can claim gigabytes of pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

struct ImageHeader {
    int64_t width = 0;
    int64_t height = 0;
};

// Nothing for another format, or for a file that lacks its end mark.
std::optional<ImageHeader> ReadImageHeader(std::string_view bytes);
