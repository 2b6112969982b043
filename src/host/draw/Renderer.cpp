/*
 * Turns a draw list into one batch of vertices and calls, handed to the device at the end of Draw.
 * Triangles and text take separate paths but meet in Extend, which has to come before the vertices
 * it counts. Regions from both pools go straight into the batch, so the pools may drop entries
 * only before batching starts. Plain colour is read from a white patch in the atlas, so that it
 * can share calls with pictures and text.
 */
#include "host/draw/Renderer.h"

#include <fmt/core.h>

#include "engine/assets/NamedPictures.h"
#include "host/draw/Fonts.h"

namespace {

// The atlas's rows: a white patch, then text, then pictures.
constexpr glm::ivec2 AtlasSize{2560, 4096};
// mWhite points at the middle of this patch, (2, 2), with no extent, so that filtering meets only
// white whatever the uv.
constexpr int WhiteSide = 4;
constexpr int TextBottom = 768;
constexpr size_t OwnTextBudget = 4 << 20;

// Bilinear filtering shrinks a picture this far without sparkling.
constexpr float MaxTexelsPerPixel = 2.05f;

constexpr float CanvasHeight = 720;
constexpr float SmallestTypePixels = 6;
constexpr float LargestTypePixels = 400;
// Text that is being scaled is inked at steps of half an octave, and stretched by at most a tenth of a step.
constexpr float TypeStepsPerOctave = 2;
constexpr float TypeStretch = 0.1f;
// Larger type, in canvas units, takes too long to ink at every step of an animation.
constexpr float LargestSteppedType = 64;

// In software GL flat shading takes a third of the time, which is worth a draw call where what is plain in a
// command covers this many pixels.
constexpr float SmallestFlatArea = 50000;

using Shading = BatchedFrame::Shading;
using Corners = std::array<const DrawList::Vertex*, 3>;

glm::ivec4 ScissorOf(const Bounds& clip) {
    const glm::ivec2 min(glm::round(clip.min)), max(glm::round(clip.max));
    return {min, glm::max(max - min, 0)};
}

// Which of a picture's halvings suits this triangle, judged along the screen axis on which it shrinks most.
size_t LevelFor(const Corners& corners, Vec2 raster, size_t levels) {
    const Vec2 edgeA = corners[1]->position - corners[0]->position, edgeB = corners[2]->position - corners[0]->position;
    const Vec2 texelsA = (corners[1]->uv - corners[0]->uv) * raster,
               texelsB = (corners[2]->uv - corners[0]->uv) * raster;
    // These are the texel steps per pixel along x and y, each still multiplied by the triangle's
    // doubled area. The limit below carries the same factor, so nothing is divided, and squaring
    // makes the winding irrelevant.
    const Vec2 alongX = texelsA * edgeB.y - texelsB * edgeA.y, alongY = texelsB * edgeA.x - texelsA * edgeB.x;
    const float texelsSquared = std::max(Dot(alongX, alongX), Dot(alongY, alongY));

    size_t level = 0;
    float limit = MaxTexelsPerPixel * (edgeA.x * edgeB.y - edgeA.y * edgeB.x);
    // At 5 texels per pixel, 5 exceeds 2.05 and 4.1 but not 8.2, so level 2 is taken, where 1.25
    // are left.
    for (; level + 1 < levels && texelsSquared > limit * limit; limit *= 2) ++level;
    return level;
}

float AreaOf(const Corners& corners) {
    const Vec2 edgeA = corners[1]->position - corners[0]->position, edgeB = corners[2]->position - corners[0]->position;
    return std::abs(edgeA.x * edgeB.y - edgeA.y * edgeB.x) / 2;
}

bool PaintedOpaque(const Corners& corners) {
    return std::ranges::all_of(corners, [](const DrawList::Vertex* corner) { return corner->color[3] == 255; });
}

// Text at rest on the canvas is inked at exactly its size on screen.
float InkingSize(const DrawList::PlacedText& text, float canvasScale) {
    const float zoom = std::max(Length(text.toPixels.x), Length(text.toPixels.y)) / canvasScale;
    // At rest the zoom is 1 and the step 0. A zoom of 1.03 still gives 0, while 1.2 gives
    // ceil(0.43) / 2, or 0.5, and so ink at 1.41 times the size, shrunk when drawn.
    const float step = std::ceil(std::log2(zoom) * TypeStepsPerOctave - TypeStretch) / TypeStepsPerOctave;
    float stepped = text.run.size * std::exp2(step);
    // Past the limit one size serves every step: type of 40 stays at 64, type of 100 at 100.
    if (stepped > LargestSteppedType) stepped = std::max(text.run.size, LargestSteppedType);
    const float size = std::clamp(stepped * canvasScale, SmallestTypePixels, LargestTypePixels);
    return std::round(size * Fonts::SizeSteps) / Fonts::SizeSteps;
}

// Text that is drawn at the size it was inked at is crisp only on whole pixels.
Affine SnappedToPixels(const Affine& toPixels) {
    constexpr float Tolerance = 0.008f;
    const Affine plain;
    if (Distance(toPixels.x, plain.x) > Tolerance || Distance(toPixels.y, plain.y) > Tolerance) return toPixels;
    return {.origin = glm::floor(toPixels.origin + 0.5f)};
}

Pixel Premultiplied(Color color, bool additive) {
    const auto byte = [alpha = Clamp01(color.a)](float channel) {
        return uint8_t(Clamp01(channel) * alpha * 255 + 0.5f);
    };
    // An additive colour keeps its channels but has no alpha, so premultiplied blending hides
    // nothing beneath it. Red at half alpha gives 128, 0, 0, 128, or 128, 0, 0, 0 when additive.
    return {byte(color.r), byte(color.g), byte(color.b), byte(additive ? 0 : 1)};
}

}  // namespace

Renderer::Renderer(GraphicsDevice& device, Fonts& fonts)
    : mDevice(device),
      mFonts(fonts),
      mAtlas(device.CreateTexture(AtlasSize, false)),
      mWhite{mAtlas, WhiteSide * 0.5f / Vec2(AtlasSize), Vec2(0)},
      mPictures(device, {mAtlas, AtlasSize, TextBottom, AtlasSize.y}, mWhite),
      mTexts(device, {mAtlas, AtlasSize, WhiteSide, TextBottom}, OwnTextBudget) {
    device.WriteTexture(mAtlas, {0, 0}, Bitmap(WhiteSide, WhiteSide, Premultiplied(Colors::White, false)));
}

// TexturePool skips regions that lie in the atlas, so the pools can be destroyed after it is gone.
Renderer::~Renderer() { mDevice.DeleteTexture(mAtlas); }

size_t Renderer::TextureBytes() const {
    return size_t(AtlasSize.x) * AtlasSize.y * sizeof(Pixel) + mPictures.OwnBytes() + mTexts.OwnBytes();
}

void Renderer::Draw(const DrawList& list) {
    mPictures.BeginFrame();
    mTexts.BeginFrame();
    mFrame.size = list.ScreenSize();
    mFrame.background = {list.background.r, list.background.g, list.background.b};
    mFrame.vertices.clear();
    mFrame.calls.clear();
    // Levels waits for a picture that is still missing, so all are requested before the first
    // wait.
    for (const DrawList::Command& command : list.Commands())
        if (command.sprite) mPictures.Request(command.sprite);
    for (const DrawList::Command& command : list.Commands()) {
        if (command.text >= 0)
            AddText(list.Texts()[command.text], ScissorOf(command.clip));
        else
            AddTriangles(list, command);
    }
    mDevice.Draw(mFrame);
}

void Renderer::ReadAhead() { mPictures.ReadAhead(NamedPictures::All()); }

void Renderer::AddTriangles(const DrawList& list, const DrawList::Command& command) {
    const std::span<const TextureRegion> levels =
        command.sprite ? mPictures.Levels(command.sprite) : std::span(&mWhite, 1);
    if (levels.empty()) return;

    // A solid white picture has mWhite for its region too, and so counts as plain. Without a
    // sprite `opaque` stays false, so a small plain fill is blended even at full alpha.
    const bool plain = levels.front() == mWhite, opaque = command.sprite && (command.sprite->opaque || command.solid);
    const glm::ivec4 scissor = ScissorOf(command.clip);
    const std::vector<DrawList::Vertex>& vertices = list.Vertices();
    const std::span indices = std::span(list.Indices()).subspan(command.firstIndex, command.indexCount);
    const auto cornersAt = [&](size_t i) {
        return Corners{&vertices[indices[i]], &vertices[indices[i + 1]], &vertices[indices[i + 2]]};
    };
    float plainArea = 0;
    for (size_t i = 0; plain && i + 2 < indices.size() && plainArea < SmallestFlatArea; i += 3)
        plainArea += AreaOf(cornersAt(i));
    const Shading plainShading = plainArea >= SmallestFlatArea ? Shading::Flat : Shading::Textured;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Corners corners = cornersAt(i);
        // mWhite comes as a single level, so the sprite is not looked at when there is none.
        const TextureRegion& region =
            levels[levels.size() > 1 ? LevelFor(corners, command.sprite->raster, levels.size()) : 0];
        const Shading shading = corners[0]->grey > 0 ? Shading::Grey : plainShading;
        // A plain fill is drawn unblended only where it is large, lest small ones split the calls.
        const bool covers = (shading == Shading::Flat && AreaOf(corners) >= SmallestFlatArea) ||
                            (opaque && shading == Shading::Textured);
        // A plain 250 by 200 rectangle reaches 50000 and is shaded Flat, but each of its two
        // triangles has only 25000 and is blended.
        const bool blends = !(covers && PaintedOpaque(corners));
        Extend({region.texture, shading, scissor, blends}, corners.size());
        for (const DrawList::Vertex* corner : corners)
            mFrame.vertices.push_back({corner->position, region.Map(corner->uv), std::to_array(corner->color)});
    }
}

void Renderer::AddText(const DrawList::PlacedText& text, glm::ivec4 scissor) {
    static constexpr Vec2 Quad[] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    const float pixelSize = InkingSize(text, float(mFrame.size.y) / CanvasHeight);
    // Put as a negation so that NaN is turned away as well. Both values are divisors further on.
    if (!(text.run.size > 0 && pixelSize > 0)) return;

    const TexturePool::Entry& inked = InkedText(text.run, pixelSize);
    // Ink is measured in its own pixels, so it is first scaled back to the run's units. Type of 24
    // at rest on a screen 1080 high is inked at 36; 24 / 36 times the screen's 1.5 is 1, and the
    // text snaps.
    const Affine toPixels = SnappedToPixels(text.toPixels * Affine::From({}, 0, Vec2(text.run.size / pixelSize)));
    for (const TextureRegion& layer : inked.layers) {
        const bool isFill = &layer == &inked.layers.back();
        const Pixel color = Premultiplied(isFill ? text.paint.color : text.run.outlineColor, text.paint.additive);
        Extend({layer.texture, text.paint.grey ? Shading::Grey : Shading::Textured, scissor}, std::size(Quad));
        for (const Vec2 corner : Quad)
            mFrame.vertices.push_back({toPixels.Point(inked.origin + inked.size * corner), layer.Map(corner), color});
    }
}

// Its layers are the outline, if there is one, and the fill.
const TexturePool::Entry& Renderer::InkedText(const TextRun& run, float pixelSize) {
    // An outline of 2 on type of 24 inked at 36 comes to 3 pixels, counted here in steps of 1 /
    // SizeSteps.
    const int outlineSteps =
        RoundToInt(std::clamp(run.outlineWidth / run.size, 0.0f, 1.0f) * pixelSize * Fonts::SizeSteps);
    // The text comes last, so spaces in it cannot be taken for separators. Colours are left out,
    // since they travel with the vertices and one inking serves them all.
    const std::string key =
        fmt::format("{} {} {} {}", int(run.face), int(pixelSize * Fonts::SizeSteps), outlineSteps, run.text);
    if (const TexturePool::Entry* kept = mTexts.Find(key)) return *kept;

    InkedRun inked = mFonts.Ink(run.face, run.text, pixelSize, float(outlineSteps) / Fonts::SizeSteps);
    const Vec2 size(inked.fill.Width(), inked.fill.Height());
    std::vector<Bitmap> layers;
    for (Bitmap* layer : {&inked.outline, &inked.fill})
        if (!layer->Empty()) layers.push_back(std::move(*layer));

    TexturePool::Entry& entry = mTexts.Add(key, layers, TexturePool::Housing::Atlas);
    entry.origin = Vec2(inked.left, inked.top - size.y);
    entry.size = size;
    return entry;
}

void Renderer::Extend(const BatchedFrame::State& state, int vertexCount) {
    // Only the last call may grow, as joining an earlier one would change what lies on top.
    if (mFrame.calls.empty() || mFrame.calls.back().state != state)
        mFrame.calls.push_back({state, int(mFrame.vertices.size())});
    mFrame.calls.back().vertexCount += vertexCount;
}
