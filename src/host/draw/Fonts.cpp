/*
 * Measures text and turns it into white bitmaps with an optional outline. Each typeface opens its
 * font twice: once at a large fixed size, whose measures are divided by that size so that they
 * scale to any other, and once for inking, resized on demand. Ink renders a line, crops it to its
 * visible pixels with a margin, and thickens that crop into the outline. The fonts open in the
 * constructor, and a missing or damaged one throws there.
 */
#include "host/draw/Fonts.h"

#include <SDL_ttf.h>

#include <climits>
#include <stdexcept>
#include <utility>

#include "engine/assets/Fields.h"
#include "engine/base/Math.h"

namespace {

// Large enough that rounding to whole pixels does not show in a measure.
constexpr int MeasuringSize = 256;
constexpr int PointsPerInch = 72;
constexpr size_t MaxRememberedWidths = 4096;
constexpr uint8_t Solid = 255;

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

// SDL2_ttf counts its starts and stops, so each Face can hold one. It is the Face's first member
// and hence the last destroyed, after both fonts are closed.
struct TtfLibrary {
    TtfLibrary() { TTF_Init(); }
    ~TtfLibrary() { TTF_Quit(); }
};

// From the first folder that holds it, as every other file of the content.
Font Open(const std::vector<std::filesystem::path>& folders, const std::string& file, int hinting) {
    for (const std::filesystem::path& folder : folders) {
        std::error_code error;
        if (!is_regular_file(folder / file, error)) continue;
        Font font{TTF_OpenFont((folder / file).c_str(), MeasuringSize), TTF_CloseFont};
        if (!font) throw ContentError::Damaged(file, "the font cannot be read");
        TTF_SetFontHinting(font.get(), hinting);
        return font;
    }
    throw ContentError::Missing(file);
}

// Both corners are inclusive. The starting values mean no ink: max stays -1 until a pixel with
// some alpha is met, which is what Ink tests.
struct Box {
    glm::ivec2 min{INT_MAX}, max{-1};
};

Box InkedBox(const Bitmap& bitmap) {
    Box box;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (bitmap.At(x, y)[3]) box = {glm::min(box.min, {x, y}), glm::max(box.max, {x, y})};
    return box;
}

Bitmap Cropped(const Bitmap& bitmap, const Box& box, int margin) {
    const glm::ivec2 size = box.max - box.min + 1;
    Bitmap cropped(size.x + 2 * margin, size.y + 2 * margin);
    for (int y = 0; y < size.y; ++y)
        std::copy_n(&bitmap.At(box.min.x, box.min.y + y), size.x, &cropped.At(margin, margin + y));
    return cropped;
}

// Tells whether a pixel has ink but is not wholly surrounded by solid ink. Stamping only these
// spares the inside of thick strokes, which the fill already covers.
bool IsOnEdge(const Bitmap& ink, int x, int y) {
    const auto solid = [&](int dx, int dy) { return ink.At(x + dx, y + dy)[3] == Solid; };
    return ink.At(x, y)[3] > 0 && !(solid(0, 0) && solid(-1, 0) && solid(1, 0) && solid(0, -1) && solid(0, 1));
}

// Stamps a disc on every pixel of the ink's edge. Unlike SDL2_ttf's own outline, it takes fractions of a pixel.
// The ink must keep `reach` pixels clear of the bitmap's sides.
Bitmap Thickened(const Bitmap& ink, float radius, int reach) {
    // A pixel's coverage tells how far into it the edge lies, and is added to the disc's.
    std::vector<int16_t> disc;
    // With a radius of 1.5 and a reach of 3, the disc holds 255 at its centre, 127 one pixel along
    // an axis, -127 at two and -255 at three. Added to a solid edge pixel's 255, that leaves 128
    // at two pixels and 0 at three, a soft rim.
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            disc.push_back(int16_t(std::clamp(radius - Length(Vec2(dx, dy)), -1.0f, 1.0f) * Solid));

    const int width = ink.Width(), side = 2 * reach + 1;
    std::vector<int16_t> stamped(size_t(width) * ink.Height());
    for (int y = reach; y < ink.Height() - reach; ++y) {
        for (int x = reach; x < width - reach; ++x) {
            if (!IsOnEdge(ink, x, y)) continue;
            const int16_t coverage = ink.At(x, y)[3];
            const int16_t* from = disc.data();
            for (int row = y - reach; row <= y + reach; ++row, from += side) {
                int16_t* to = &stamped[size_t(row) * width + x - reach];
                for (int i = 0; i < side; ++i) to[i] = std::max(to[i], int16_t(from[i] + coverage));
            }
        }
    }

    Bitmap thick = ink;
    for (size_t i = 0; i < stamped.size(); ++i) {
        // The outline is at least as opaque as the fill everywhere, and sums, which can reach 510,
        // are capped. White with premultiplied alpha has four equal channels.
        const auto alpha = uint8_t(std::clamp<int>(stamped[i], thick.Data()[i][3], Solid));
        thick.Data()[i] = {alpha, alpha, alpha, alpha};
    }
    return thick;
}

}  // namespace

struct Fonts::Face {
    Face(const std::vector<std::filesystem::path>& folders, const std::string& file)
        : measuring(Open(folders, file, TTF_HINTING_NONE)), inking(Open(folders, file, TTF_HINTING_LIGHT_SUBPIXEL)) {
        int capTop = 0;
        TTF_GlyphMetrics(measuring.get(), 'H', nullptr, nullptr, nullptr, &capTop, nullptr);
        metrics = {float(TTF_FontAscent(measuring.get())) / MeasuringSize,
                   float(-TTF_FontDescent(measuring.get())) / MeasuringSize, float(capTop) / MeasuringSize};
    }

    TtfLibrary library;
    Font measuring;
    Font inking;
    int inkingSize = 0;  // in size steps
    TypeMetrics metrics;
    std::unordered_map<std::string, float> widths;
};

Fonts::Fonts(const std::vector<std::filesystem::path>& assetFolders) {
    mFaces[size_t(Typeface::Body)] = std::make_unique<Face>(assetFolders, "Fonts/Body.ttf");
    mFaces[size_t(Typeface::Title)] = std::make_unique<Face>(assetFolders, "Fonts/Title.ttf");
}

Fonts::~Fonts() = default;

TypeMetrics Fonts::Metrics(Typeface face) { return mFaces[size_t(face)]->metrics; }

float Fonts::Width(Typeface typeface, std::string_view text) {
    Face& face = *mFaces[size_t(typeface)];
    // Clearing comes before the insertion, so the new entry survives. A text that cannot be
    // measured is remembered with width 0.
    if (face.widths.size() >= MaxRememberedWidths) face.widths.clear();
    const auto [entry, isNew] = face.widths.try_emplace(std::string(text));
    if (int width = 0; isNew && TTF_SizeUTF8(face.measuring.get(), entry->first.c_str(), &width, nullptr) == 0)
        entry->second = float(width) / MeasuringSize;
    return entry->second;
}

InkedRun Fonts::Ink(Typeface typeface, const std::string& text, float pixelSize, float outlinePixels) {
    Face& face = *mFaces[size_t(typeface)];
    // SDL2_ttf takes whole points only, so the fraction is had through the resolution.
    const int size = RoundToInt(pixelSize * SizeSteps);
    if (std::exchange(face.inkingSize, size) != size)
        TTF_SetFontSizeDPI(face.inking.get(), size, PointsPerInch / SizeSteps, PointsPerInch / SizeSteps);

    const Bitmap line =
        Bitmap::FromSurface(TTF_RenderUTF8_Blended(face.inking.get(), text.c_str(), {Solid, Solid, Solid, Solid}));
    const Box box = InkedBox(line);
    if (box.max.x < 0) return {};

    const int reach = int(std::ceil(outlinePixels)) + 1;
    // The baseline lies one ascent below the rendered top: with an ascent of 20, ink from row 5
    // and a reach of 3, top is 18.
    InkedRun run{
        Cropped(line, box, reach), {}, box.min.x - reach, TTF_FontAscent(face.inking.get()) - box.min.y + reach};
    if (outlinePixels > 0) run.outline = Thickened(run.fill, outlinePixels, reach);
    return run;
}
