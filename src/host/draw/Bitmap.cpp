/*
 * Converts pictures between PNG files, SDL surfaces and premultiplied pixels, and resizes or
 * reshapes them for textures. Incoming pixels have straight alpha and go through Premultiply once,
 * unless the file is opaque. Halved relies on this, since averaging premultiplied values keeps the
 * colour of transparent pixels from bleeding into their neighbours. Failures to read or write a
 * file throw, while a missing surface yields an empty bitmap.
 */
#include "host/draw/Bitmap.h"

#include <SDL_image.h>
#include <fmt/core.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int Opaque = 255;
constexpr int WeightOne = 256;

// The two source pixels that a pixel of a resized row or column lies between.
struct Tap {
    int first;
    int second;
    int secondWeight;  // of WeightOne
};

// Lines up the pixel centres of the two sizes, so the picture keeps its edges. From 5 to 3, the
// centres fall at 0.33, 2 and 3.67, which gives the taps (0, 1, 85), (2, 3, 0) and (3, 4, 170).
// The second index is held at the last pixel, so a side of 1 reads pixel 0 twice.
std::vector<Tap> Taps(int from, int to) {
    std::vector<Tap> taps;
    for (int i = 0; i < to; ++i) {
        const double centre = std::max(0.0, (i + 0.5) * from / to - 0.5);
        const int first = static_cast<int>(centre);
        taps.push_back({first, std::min(first + 1, from - 1), static_cast<int>((centre - first) * WeightOne)});
    }
    return taps;
}

int Mix(int first, int second, const Tap& tap) { return first * WeightOne + (second - first) * tap.secondWeight; }

// Each pixel is the mean of four, which the compiler can work out many at a time.
Bitmap HalvedEvenly(const Bitmap& whole) {
    Bitmap half(whole.Width() / 2, whole.Height() / 2);
    const int width = half.Width();
    for (int y = 0; y < half.Height(); ++y) {
        const Pixel *upper = &whole.At(0, 2 * y), *lower = &whole.At(0, 2 * y + 1);
        Pixel* out = &half.At(0, y);
        for (int x = 0; x < width; ++x, upper += 2, lower += 2) {
            // Adding 2 rounds to the nearest: 0, 0, 0 and 2 give 4 / 4 = 1 rather than 0.
            const auto mean = [=](int c) {
                return std::uint8_t((upper[0][c] + upper[1][c] + lower[0][c] + lower[1][c] + 2) / 4);
            };
            out[x] = {mean(0), mean(1), mean(2), mean(3)};
        }
    }
    return half;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : mWidth(width), mHeight(height), mPixels(static_cast<std::size_t>(width) * height, fill) {}

// Straight into the bitmap: SDL2_image would make two more copies of what may be many megabytes.
Bitmap Bitmap::Load(const std::filesystem::path& file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&image, file.c_str())) {
        // The file's own format has to be noted before RGBA is asked for, which overwrites it.
        // Opaque pixels would come out of Premultiply unchanged, so they skip it.
        const bool opaque = !(image.format & PNG_FORMAT_FLAG_ALPHA);
        image.format = PNG_FORMAT_RGBA;
        Bitmap bitmap(int(image.width), int(image.height));
        if (png_image_finish_read(&image, nullptr, bitmap.Data(), 0, nullptr)) {
            if (!opaque) bitmap.Premultiply();
            return bitmap;
        }
    }
    throw std::runtime_error(fmt::format("{}: {}", file.string(), image.message));
}

void Bitmap::SaveOpaquePng(const std::filesystem::path& file) const {
    Bitmap copy = *this;
    for (Pixel& pixel : copy.mPixels) pixel[3] = Opaque;
    // The surface borrows the copy's pixels, so the copy is declared first and outlives it.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(copy.Data(), mWidth, mHeight, 8 * sizeof(Pixel),
                                                             mWidth * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), SDL_GetError()));
    }
}

Bitmap Bitmap::FromSurface(SDL_Surface* surface) {
    Surface source(surface, SDL_FreeSurface);
    if (source && source->format->format != SDL_PIXELFORMAT_RGBA32) {
        source.reset(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!source) return {};
    return FromStraightAlpha(static_cast<const std::uint8_t*>(source->pixels), source->w, source->h, source->pitch);
}

Bitmap Bitmap::FromStraightAlpha(const std::uint8_t* rgba, int width, int height, int bytesPerRow) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        std::memcpy(&bitmap.At(0, y), rgba + std::ptrdiff_t{y} * bytesPerRow, width * sizeof(Pixel));
    bitmap.Premultiply();
    return bitmap;
}

void Bitmap::Premultiply() {
    for (Pixel& pixel : mPixels) {
        const auto scaled = [&pixel](int c) {
            // 200 at alpha 128 becomes (25600 + 127) / 255 = 100. The largest sum, 65152, still
            // fits 16 bits.
            return std::uint8_t(std::uint16_t(pixel[c] * pixel[3] + Opaque / 2) / Opaque);
        };
        pixel = {scaled(0), scaled(1), scaled(2), pixel[3]};
    }
}

Bitmap Bitmap::Halved() const {
    if (mWidth % 2 == 0 && mHeight % 2 == 0) return HalvedEvenly(*this);
    // Odd sides round up, so a side of 1 stays 1 instead of vanishing.
    Bitmap half((mWidth + 1) / 2, (mHeight + 1) / 2);
    const std::vector<Tap> columns = Taps(mWidth, half.mWidth);
    Pixel* out = half.Data();
    for (const Tap& row : Taps(mHeight, half.mHeight)) {
        const Pixel* upper = &At(0, row.first);
        const Pixel* lower = &At(0, row.second);
        for (const Tap& column : columns) {
            for (std::size_t c = 0; c < sizeof(Pixel); ++c) {
                // Each Mix scales by 256, so the two together scale by 65536, and half of that is
                // added below to round. At most 255 * 65536 plus that half, the sum fits an int.
                const int sum = Mix(Mix(upper[column.first][c], upper[column.second][c], column),
                                    Mix(lower[column.first][c], lower[column.second][c], column), row);
                (*out)[c] = static_cast<std::uint8_t>((sum + WeightOne * WeightOne / 2) / (WeightOne * WeightOne));
            }
            ++out;
        }
    }
    return half;
}

// The clamp repeats the first and last rows, and the two single writes repeat the side columns,
// corners included. Needs at least one pixel.
Bitmap Bitmap::WithRim() const {
    Bitmap framed(mWidth + 2, mHeight + 2);
    for (int y = 0; y < framed.mHeight; ++y) {
        const Pixel* row = &At(0, std::clamp(y - 1, 0, mHeight - 1));
        framed.At(0, y) = row[0];
        std::copy_n(row, mWidth, &framed.At(1, y));
        framed.At(mWidth + 1, y) = row[mWidth - 1];
    }
    return framed;
}

void Bitmap::FlipRows() {
    for (int y = 0; y < mHeight / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + mWidth, &At(0, mHeight - 1 - y));
}
