/*
 * Turns shapes in world space into one frame's shared vertices and indices, with commands that
 * each cover a run of indices under one picture and clip. A draw call multiplies its paint by the
 * state's tint and returns early when that is clear or nothing is left to fill; otherwise
 * AddTriangles goes first and the vertices follow. Quad chooses how to fill a picture and may pass
 * the work to Mesh. Text is stored apart, with a command that keeps its place in the order. Reset
 * empties it all for the next frame.
 */
#include "engine/draw/DrawList.h"

#include "engine/base/Palette.h"
#include "engine/draw/ShadedShapes.h"

namespace {

// The added half rounds to the nearest step where the cast alone would cut off: 0.5 gives 128, and
// 1 gives 255.5, cut to 255.
uint8_t ToByte(float channel) { return uint8_t(Clamp01(channel) * 255 + 0.5f); }

// Leaves position and uv to the caller. With alpha 0 but colour still scaled, an additive vertex
// hides nothing behind it under premultiplied blending: red at alpha 0.5 is stored as 128, with
// alpha 128 or, if additive, 0.
DrawList::Vertex Painted(Color color, const Paint& paint) {
    const float alpha = Clamp01(color.a);
    const auto premultiplied = [alpha](float channel) { return ToByte(Clamp01(channel) * alpha); };
    return {
        {},
        {},
        {premultiplied(color.r), premultiplied(color.g), premultiplied(color.b), ToByte(paint.additive ? 0 : alpha)},
        paint.grey ? 1.0f : 0.0f};
}

// In the order of the quad's triangles, in its own 0 to 1.
const std::array<Vec2, 4> QuadCorners{Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}};

// Of a round picture, in its own 0 to 1: an octagon round the inscribed circle, then one inside the clear middle.
struct RoundShape {
    // The outer octagon is 0 to 7, the inner 8 to 15, in matching order.
    std::array<Vec2, 16> corners;
    // Room for a ring, 8 sides of two triangles. Without a hollow only 6 triangles, or 18 indices,
    // are filled in.
    std::array<uint16_t, 48> triangles;
    size_t triangleIndices;
};

RoundShape RoundShapeOf(float hollow) {
    RoundShape shape{};
    constexpr float Step = Pi / 4;
    // So that the octagon's sides, not its corners, touch the circle.
    const float outer = 0.5f / std::cos(Step / 2);
    for (int k = 0; k < 8; ++k) {
        // The half step turns flat sides towards the picture's edges: the first corner comes to
        // about (1, 0.71), so the clamp below takes off no more than rounding error.
        const Vec2 way{std::cos(Step * (k + 0.5f)), std::sin(Step * (k + 0.5f))};
        shape.corners[k] = glm::clamp(Vec2(0.5f) + way * outer, Vec2(0), Vec2(1));
        // These corners lie on the clear circle itself, so the sides between them run inside it
        // and the hole cuts off nothing that shows.
        shape.corners[k + 8] = Vec2(0.5f) + way * (0.5f * hollow);
    }
    size_t n = 0;
    for (uint16_t k = 0; k < 8; ++k) {
        const auto next = uint16_t((k + 1) % 8);
        if (hollow > 0) {
            for (const uint16_t index : {k, next, uint16_t(k + 8), uint16_t(k + 8), next, uint16_t(next + 8)})
                shape.triangles[n++] = index;
        } else if (k >= 2) {
            // A fan from corner 0: (0, 1, 2), (0, 2, 3) and on to (0, 6, 7).
            for (const uint16_t index : {uint16_t(0), uint16_t(k - 1), k}) shape.triangles[n++] = index;
        }
    }
    shape.triangleIndices = n;
    return shape;
}

// The triangles of a convex outline of this many corners, each from its first corner.
std::span<const uint16_t> FanOf(size_t corners) {
    constexpr size_t MostCorners = 64;
    // Built once. Triangle k is (0, k + 1, k + 2) however many corners there are, so a smaller
    // outline's fan is the start of this one.
    static const auto Fan = [] {
        std::array<uint16_t, 3 * (MostCorners - 2)> fan{};
        for (size_t k = 0; k + 2 < MostCorners; ++k) {
            fan[3 * k + 1] = uint16_t(k + 1);
            fan[3 * k + 2] = uint16_t(k + 2);
        }
        return fan;
    }();
    // Five corners take 3 triangles, 9 indices. The lower clamp keeps the unsigned subtraction
    // from wrapping, and gives an empty span.
    return std::span(Fan).first(3 * (std::clamp(corners, size_t(2), MostCorners) - 2));
}

// Shades cost more triangles than a picture's quad, and spare more only over a larger area, in pixels.
constexpr float SmallestShaded = 30000;

// The determinant is how much the transform scales areas, turned or not: 2 by 3 units at 50 pixels
// a unit make 15000 pixels. It is negative for a mirrored transform, hence the abs.
float PixelsOf(const Affine& toPixels, const Bounds& area) {
    const Vec2 size = area.Size();
    return std::abs((toPixels.x.x * toPixels.y.y - toPixels.x.y * toPixels.y.x) * size.x * size.y);
}

// A large picture that changes evenly between a few colours is cheaper filled as shaded corners than sampled.
const ShadedShape* ShadedInstead(const Sprite& sprite, const Affine& toPixels, const Bounds& area) {
    if (sprite->radial.empty() && sprite->banded.empty()) return nullptr;
    if (PixelsOf(toPixels, area) < SmallestShaded) return nullptr;
    if (!sprite->banded.empty()) return &BandsOf(sprite->banded);
    // The lengths of the transformed axes, so that turning the picture does not change its radius.
    // The longer way across then decides how many corners the rings get.
    const Vec2 across = Vec2(glm::length(toPixels.x), glm::length(toPixels.y)) * glm::abs(area.Size());
    return &RingsOf(sprite->radial, 0.5f * std::max(across.x, across.y));
}

}  // namespace

void DrawList::Reset(Vec2 screenSize) {
    mScreenSize = screenSize;
    state = {{}, {{}, screenSize}, Colors::White};
    background = Colors::Ink;
    // Clearing keeps the capacity, so a frame no larger than earlier ones need not allocate for
    // these arrays again.
    mVertices.clear();
    mIndices.clear();
    mCommands.clear();
    mTexts.clear();
}

// Tries shaded corners, then outlines, then the round shape, and falls back to two triangles. The
// first three are laid out over the whole picture, so any other uv goes straight to the fallback.
void DrawList::Quad(const Sprite& sprite, const Affine& toWorld, const Bounds& area, const Paint& paint,
                    const Bounds& uv) {
    static constexpr uint16_t Triangles[] = {0, 1, 2, 0, 2, 3};
    const Color color = paint.color * state.tint;
    const Affine toPixels = state.view * toWorld;
    if (color.a <= 0 || toPixels.Enclose(area).Intersection(state.clip).IsEmpty()) return;

    // The sprite is tested first because ShadedInstead dereferences it, and an empty one throws.
    if (const ShadedShape* shape = sprite && uv == WholePicture ? ShadedInstead(sprite, toPixels, area) : nullptr) {
        // Copied because the shape is kept and shared between draws, while these positions are for
        // this area alone.
        std::vector<MeshVertex> corners = shape->corners;
        for (MeshVertex& corner : corners) corner.position = glm::mix(area.min, area.max, corner.position);
        // Takes `paint` and not `color`, as Mesh applies the tint itself and would otherwise do so
        // twice.
        Mesh({}, toWorld, corners, shape->triangles, paint);
        return;
    }
    Vertex vertex = Painted(color, paint);
    const auto add = [&](Vec2 corner, Vec2 at) {
        vertex.position = toPixels.Point(glm::mix(area.min, area.max, corner));
        vertex.uv = at;
        mVertices.push_back(vertex);
    };
    // What is clear costs a software renderer as much as what shows: all but the outlines of a picture that shows
    // only within them, when large enough to be worth their corners, and a round picture's corners and the middle of
    // a ring.
    if (sprite && uv == WholePicture && !sprite->shown.empty() && PixelsOf(toPixels, area) >= sprite->outlinedFrom) {
        for (const bool solid : {false, true}) {
            for (const std::vector<Vec2>& outline : solid ? sprite->solid : sprite->shown) {
                // The flag puts the opaque outlines under commands of their own, apart from those
                // that need blending.
                AddTriangles(sprite, FanOf(outline.size()), solid);
                for (const Vec2& corner : outline) add(corner, corner);
            }
        }
        return;
    }
    if (sprite && sprite->round && uv == WholePicture) {
        const RoundShape shape = RoundShapeOf(sprite->hollow);
        AddTriangles(sprite, std::span(shape.triangles).first(shape.triangleIndices));
        for (const Vec2& corner : std::span(shape.corners).first(sprite->hollow > 0 ? 16 : 8)) add(corner, corner);
        return;
    }
    AddTriangles(sprite, Triangles);
    for (const Vec2& corner : QuadCorners) add(corner, glm::mix(uv.min, uv.max, corner));
}

void DrawList::Mesh(const Sprite& sprite, const Affine& toWorld, std::span<const MeshVertex> vertices,
                    std::span<const uint16_t> triangles, const Paint& paint) {
    const Color color = paint.color * state.tint;
    if (color.a <= 0 || triangles.empty() || state.clip.IsEmpty()) return;

    // Must come before the vertices are added, or the indices would point past them.
    AddTriangles(sprite, triangles);
    const Affine toPixels = state.view * toWorld;
    for (const MeshVertex& given : vertices) {
        Vertex& vertex = mVertices.emplace_back(Painted(color * given.color, paint));
        vertex.position = toPixels.Point(given.position);
        vertex.uv = given.uv;
    }
}

// Fills the polygon between its solid corners, then adds a band of two triangles along each side,
// out to the clear corners, over which the colour fades.
void DrawList::SoftPolygon(const Affine& toWorld, std::span<const SoftCorner> corners,
                           std::span<const uint16_t> triangles, const Paint& paint) {
    constexpr uint32_t IndicesPerSide = 6;
    const Color color = paint.color * state.tint;
    if (color.a <= 0 || triangles.empty() || state.clip.IsEmpty()) return;

    AddTriangles({}, triangles);
    const auto count = uint32_t(corners.size());
    // The solid corners come first, so the caller's triangles fit them unchanged. With 100
    // vertices held and 4 corners, solid is 100 to 103 and clear 104 to 107.
    const auto solid = uint32_t(mVertices.size()), clear = solid + count;
    // Extends the command that AddTriangles has just made or joined, so the bands' indices must
    // directly follow the polygon's.
    mCommands.back().indexCount += count * IndicesPerSide;
    mVertices.resize(clear, Painted(color, paint));
    mVertices.resize(clear + count, Painted(Colors::Clear, paint));
    mIndices.resize(mIndices.size() + count * IndicesPerSide);

    const Affine toPixels = state.view * toWorld;
    // Taken only after the resize, which may move the indices elsewhere.
    auto index = mIndices.end() - count * IndicesPerSide;
    // `last` trails `i` by one and starts at the final corner, which closes the loop.
    for (uint32_t i = 0, last = count - 1; i < count; last = i++) {
        mVertices[solid + i].position = toPixels.Point(corners[i].solid);
        mVertices[clear + i].position = toPixels.Point(corners[i].clear);
        for (const uint32_t vertex : {solid + last, clear + last, clear + i, solid + last, clear + i, solid + i})
            *index++ = vertex;
    }
}

void DrawList::Text(TextRun run, const Affine& toWorld, const Paint& paint) {
    const Color color = paint.color * state.tint;
    if (color.a <= 0 || run.text.empty() || state.clip.IsEmpty()) return;
    // The outline fades along with its text, tint included.
    run.outlineColor.a *= color.a;
    mCommands.push_back({.sprite = {}, .clip = state.clip, .text = int(mTexts.size())});
    // View and tint are applied now, so a Scope that ends later does not change this text.
    mTexts.push_back({std::move(run), state.view * toWorld, {color, paint.additive, paint.grey}});
}

// The indices count from the next vertex to be added.
void DrawList::AddTriangles(const Sprite& sprite, std::span<const uint16_t> triangles, bool solid) {
    // Only the newest command can be extended. Joining an older one with the same picture would
    // draw these triangles beneath what came between.
    const Command* last = mCommands.empty() ? nullptr : &mCommands.back();
    if (!last || last->text >= 0 || last->sprite != sprite || last->clip != state.clip || last->solid != solid)
        mCommands.push_back(
            {.sprite = sprite, .clip = state.clip, .firstIndex = uint32_t(mIndices.size()), .solid = solid});
    mCommands.back().indexCount += uint32_t(triangles.size());
    // With 10 vertices held, index 2 becomes 12.
    for (const uint16_t index : triangles) mIndices.push_back(uint32_t(mVertices.size()) + index);
}
