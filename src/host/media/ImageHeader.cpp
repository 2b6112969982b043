/*
 * Reads width and height from the bytes of a PNG or JPEG without decoding it, and gives nothing
 * for other formats or where the end mark is absent.
 */
#include "host/media/ImageHeader.h"

using namespace std::string_view_literals;

namespace {

int64_t BigEndian(std::string_view bytes) {
    int64_t value = 0;
    for (const char byte : bytes) value = value << 8 | uint8_t(byte);
    return value;
}

std::optional<ImageHeader> ReadPng(std::string_view bytes) {
    constexpr size_t WidthAt = 16, HeightAt = 20;
    // Finding the mark from byte 24 on also proves that both sizes are there to be read.
    if (bytes.find("IEND", HeightAt + 4) == bytes.npos) return {};
    return ImageHeader{BigEndian(bytes.substr(WidthAt, 4)), BigEndian(bytes.substr(HeightAt, 4))};
}

// Each segment is 0xff, a marker and a length; the baseline and progressive frame segments hold the size.
std::optional<ImageHeader> ReadJpeg(std::string_view bytes) {
    constexpr size_t HeightAt = 5, WidthAt = 7;
    constexpr std::string_view FrameMarkers = "\xc0\xc1\xc2", EndMark = "\xff\xd9";
    for (size_t at = 2; at + WidthAt + 2 <= bytes.size() && bytes[at] == '\xff';) {
        if (FrameMarkers.find(bytes[at + 1]) != FrameMarkers.npos && bytes.find(EndMark, at) != bytes.npos)
            return ImageHeader{BigEndian(bytes.substr(at + WidthAt, 2)), BigEndian(bytes.substr(at + HeightAt, 2))};
        // The length counts its own two bytes but not the marker's: a length of 16 moves on by 18.
        at += 2 + BigEndian(bytes.substr(at + 2, 2));
    }
    return {};
}

}  // namespace

std::optional<ImageHeader> ReadImageHeader(std::string_view bytes) {
    // The suffix keeps the zero bytes, at the first of which a plain literal would end.
    if (bytes.starts_with("\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv)) return ReadPng(bytes);
    if (bytes.starts_with("\xff\xd8")) return ReadJpeg(bytes);
    return {};
}
