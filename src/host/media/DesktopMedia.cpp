/*
 * Decodes outside pictures to RGBA and opens outside videos. A std::runtime_error from either ends
 * here as a warning, and the caller gets an empty Sprite or a null stream.
 */
#include "host/media/DesktopMedia.h"

#include <SDL_image.h>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "host/media/ImageHeader.h"
#include "host/media/Mp4Video.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Sprite Decode(const std::string& bytes) {
    const std::optional<ImageHeader> header = ReadImageHeader(bytes);
    if (!header) throw std::runtime_error("it is no whole PNG or JPEG file");
    // Judged from the header, so that an oversized picture is refused before memory is taken for
    // its pixels.
    if (std::max(header->width, header->height) > MaxMediaSide) throw std::runtime_error("it is too large");

    // `true` has SDL close the reader, which borrows `bytes` and so must not outlive them.
    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), true), SDL_FreeSurface);
    // RGBA32 means bytes in the order R, G, B, A on every platform. A failed load skips the
    // conversion, and SDL_GetError then tells why it failed.
    const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba) throw std::runtime_error(SDL_GetError());

    const auto picture = std::make_shared<Picture>();
    const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
    picture->size = picture->raster = Vec2(rgba->w, rgba->h);
    picture->pixels.assign(pixels, pixels + rgba->pitch * rgba->h);
    return Sprite(picture);
}

}  // namespace

Sprite DesktopMedia::DecodeImage(const std::filesystem::path& file) try {
    return Decode(Files::Read(file).value_or(""));
} catch (const std::runtime_error& error) {
    Log::Warning("Cannot show the picture {}: {}", file.string(), error.what());
    return {};
}

std::unique_ptr<VideoStream> DesktopMedia::OpenVideo(const std::filesystem::path& file) try {
    return std::make_unique<Mp4Video>(file);
} catch (const std::runtime_error& error) {
    Log::Warning("Cannot play the video {}: {}", file.string(), error.what());
    return {};
}
