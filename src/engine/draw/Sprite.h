// A handle to a picture. The engine knows only its measures; the host reads the pixels when it draws.
// As a field it is the picture's resource path, or "" for none.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

class Json;
class ReadContext;
template <class T>
struct FieldCodec;

// A colour a share of the way out from a shaded picture's middle, or up from its bottom.
struct Shade {
    float at = 0;
    Color color;
};

struct Picture {
    // The resource path, and the PNG file made from it. Both are empty for a picture that holds its `pixels`.
    std::string path;
    std::string file;
    // In nominal pixels, which need not be the raster's.
    Vec2 size{1, 1};
    Vec2 raster{1, 1};
    // As fractions of the size, from the bottom left.
    Vec2 pivot{0.5f, 0.5f};
    // The nine-slice margins, in nominal pixels: left and bottom, then right and top.
    Vec2 borderMin, borderMax;
    float pixelsPerUnit = 1;
    bool repeats = false;
    // Nothing shows outside the circle inscribed in a round picture, nor within this share of its radius.
    // Every pixel of it is opaque.
    bool opaque = false;
    bool round = false;
    float hollow = 0;
    // Of a picture whose colour changes only outward from its middle, or only from its bottom up, and evenly
    // between a few colours: those, out to the rim or up to the top.
    std::vector<Shade> radial, banded;
    // Of a picture that is clear over much of what would be drawn of it: convex outlines in its own 0 to 1, from
    // the bottom left, each anticlockwise, outside which nothing of it shows.
    std::vector<std::vector<Vec2>> shown;
    // More such outlines, within which every pixel is opaque.
    std::vector<std::vector<Vec2>> solid;
    // The least area, in pixels on screen, at which drawing only within the outlines spares more filling than their
    // extra corners cost.
    float outlinedFrom = 0;

    // For a picture made while the game runs: straight RGBA, top row first. Raise `revision` after a change.
    std::vector<uint8_t> pixels;
    uint64_t revision = 0;
};

class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::shared_ptr<const Picture> picture) : mPicture(std::move(picture)) {}

    // Throws AssetError.
    static Sprite Load(std::string_view path);

    explicit operator bool() const { return mPicture != nullptr; }
    bool operator==(const Sprite&) const = default;
    // Throws on an empty sprite.
    const Picture* operator->() const;
    const std::shared_ptr<const Picture>& Shared() const { return mPicture; }

    // The picture around its pivot, in world units.
    Bounds LocalBounds() const;

private:
    std::shared_ptr<const Picture> mPicture;
};

template <>
struct FieldCodec<Sprite> {
    static void Read(Sprite& value, const Json& json, const ReadContext& context);
};
