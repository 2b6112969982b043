// Pixels in memory, as the textures hold them: RGBA with premultiplied alpha, the top row first.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

struct SDL_Surface;

using Pixel = std::array<std::uint8_t, 4>;

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    // Both are for PNG files, and throw std::runtime_error, naming the file.
    static Bitmap Load(const std::filesystem::path& file);
    void SaveOpaquePng(const std::filesystem::path& file) const;

    // Takes over a surface with straight alpha, in any format. No surface gives an empty bitmap.
    static Bitmap FromSurface(SDL_Surface* surface);
    static Bitmap FromStraightAlpha(const std::uint8_t* rgba, int width, int height, int bytesPerRow);

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    bool Empty() const { return mPixels.empty(); }
    Pixel& At(int x, int y) { return mPixels[static_cast<std::size_t>(y) * mWidth + x]; }
    const Pixel& At(int x, int y) const { return mPixels[static_cast<std::size_t>(y) * mWidth + x]; }
    Pixel* Data() { return mPixels.data(); }
    const Pixel* Data() const { return mPixels.data(); }

    // Half as wide and high, covering the same picture edge to edge.
    Bitmap Halved() const;
    // With the outermost pixels repeated once all round, so that filtering never reaches a neighbour in an atlas.
    Bitmap WithRim() const;
    void FlipRows();

private:
    void Premultiply();

    int mWidth = 0;
    int mHeight = 0;
    std::vector<Pixel> mPixels;
};
