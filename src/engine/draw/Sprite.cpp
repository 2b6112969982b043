/*
 * Loads pictures by resource path and hands out handles that share one description. Load looks
 * among those already loaded, and has Describe read the measures from the index only for a new
 * path. Reading a sprite field goes through Load too, and reports its AssetError through the
 * context.
 */
#include "engine/draw/Sprite.h"

#include "engine/assets/NamedPictures.h"
#include "engine/assets/Resources.h"
#include "engine/base/RunLocal.h"

namespace {

// The transparent comparison lets Load search by string_view without building a string.
RunLocal<std::map<std::string, Sprite, std::less<>>> sLoaded;

// A software renderer spends on a triangle about what it spends blending this many pixels.
constexpr float PixelsATriangleCosts = 200;

// Against the quad: what the outlines spare of its square, and their triangles beyond its two.
float OutlinedFrom(const Picture& picture) {
    float drawn = 0;
    size_t triangles = 0;
    for (const auto* outlines : {&picture.shown, &picture.solid}) {
        for (const std::vector<Vec2>& outline : *outlines) {
            // The shoelace sum, which is positive for anticlockwise outlines, gives each one's
            // area as a share of the unit square.
            for (size_t k = 0, last = outline.size() - 1; k < outline.size(); last = k++)
                drawn += 0.5f * (outline[last].x * outline[k].y - outline[k].x * outline[last].y);
            triangles += outline.size() - 2;
        }
    }
    // Outlines that draw 0.6 of the square in 8 triangles pay off from 6 * 200 / 0.4 = 3000
    // pixels. The floor of 0.05 keeps the divisor positive when they cover the whole square.
    return std::max(float(triangles) - 2, 0.0f) * PixelsATriangleCosts / std::max(1 - drawn, 0.05f);
}

// The asset build lists every picture's measures in one index.
Picture Describe(const std::string& path) {
    const Json* entry = Resources::ReadJson("pictures").Find(path);
    const auto file = Resources::Locate(path + ".png");
    if (!entry || !file) throw AssetError(path + ".svg: there is no such picture");

    Picture picture;
    picture.path = path;
    picture.file = file->string();
    std::array<float, 4> border{};
    // Each at, then red, green, blue and alpha.
    std::vector<std::array<float, 5>> radial, banded;
    const auto list = [&](FieldList& fields) {
        fields.Add("size", picture.size);
        fields.Add("raster", picture.raster);
        fields.Add("pivot", picture.pivot);
        fields.Add("border", border);
        fields.Add("ppu", picture.pixelsPerUnit);
        fields.Add("repeat", picture.repeats);
        fields.Add("opaque", picture.opaque);
        fields.Add("round", picture.round);
        fields.Add("hollow", picture.hollow);
        fields.Add("radial", radial);
        fields.Add("banded", banded);
        fields.Add("shown", picture.shown);
        fields.Add("solid", picture.solid);
    };
    // Fills the locals `border`, `radial` and `banded` as well, so the conversions below have to
    // wait for it.
    FieldList::Read(list, *entry, ReadContext(path + ".svg"));
    picture.borderMin = {border[0], border[1]};
    picture.borderMax = {border[2], border[3]};
    const auto shades = [](const std::vector<std::array<float, 5>>& given) {
        std::vector<Shade> made;
        for (const auto& [at, r, g, b, a] : given) made.push_back({at, {r, g, b, a}});
        return made;
    };
    picture.radial = shades(radial);
    picture.banded = shades(banded);
    // Needs both `shown` and `solid` already read.
    if (!picture.shown.empty()) picture.outlinedFrom = OutlinedFrom(picture);
    return picture;
}

}  // namespace

Sprite Sprite::Load(std::string_view path) {
    auto known = sLoaded->find(path);
    // If Describe throws, nothing has been stored yet, and a later call tries the path again.
    if (known == sLoaded->end())
        known = sLoaded->emplace(path, Sprite(std::make_shared<Picture>(Describe(std::string(path))))).first;
    NamedPictures::Note(known->second);
    return known->second;
}

const Picture* Sprite::operator->() const {
    if (!mPicture) throw std::logic_error("used an empty sprite");
    return mPicture.get();
}

Bounds Sprite::LocalBounds() const {
    // The checked arrow comes first, so an empty sprite throws before `mPicture` is used directly.
    // A 200 by 100 picture at 100 pixels a unit with a central pivot spans (-1, -0.5) to (1, 0.5).
    const Vec2 size = (*this)->size / mPicture->pixelsPerUnit;
    return {-mPicture->pivot * size, (1.0f - mPicture->pivot) * size};
}

void FieldCodec<Sprite>::Read(Sprite& value, const Json& json, const ReadContext& context) {
    try {
        // An empty path is a valid value and clears the sprite.
        value = json.AsString().empty() ? Sprite() : Sprite::Load(json.AsString());
    } catch (const AssetError& error) {
        context.Fail(error.what());
    }
}
