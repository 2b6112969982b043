// One frame's drawing, back to front, in window pixels from the bottom left. The engine fills it and the host
// turns it into draw calls, so the game never sees the window.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/platform/Typesetter.h"

struct Paint {
    Color color;
    bool additive = false;
    bool grey = false;
};

// Texture coordinates run from 0 to 1 over the picture, from its bottom left.
struct MeshVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

// One line of text in one style; sizes are in the units of the space it is drawn in.
struct TextRun {
    std::string text;
    Typeface face = Typeface::Body;
    float size = 24;
    float outlineWidth = 0;
    Color outlineColor = Colors::Black;
};

class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        // Premultiplied. An additive vertex has no alpha, so both kinds of blending share a draw call.
        uint8_t color[4];
        float grey;
    };

    // Where a polygon's colour is still whole, and where it has faded out.
    struct SoftCorner {
        Vec2 solid, clear;
    };

    struct PlacedText {
        TextRun run;
        // From the run's space, whose origin is the left end of the baseline, to pixels.
        Affine toPixels;
        Paint paint;
    };

    // Either triangles of one picture (plain white when it is empty), or one of the `Texts`.
    struct Command {
        Sprite sprite;
        Bounds clip;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        int text = -1;
        // Of a part of the picture that is opaque, though the picture is not.
        bool solid = false;
    };

    // What applies to everything drawn next. Change it inside a Scope.
    struct State {
        // From world space to pixels.
        Affine view;
        // In pixels.
        Bounds clip;
        Color tint;
    };

    // Puts the state back as it was.
    class Scope {
    public:
        explicit Scope(DrawList& list) : mList(list), mSaved(list.state) {}
        Scope(const Scope&) = delete;
        ~Scope() { mList.state = mSaved; }

    private:
        DrawList& mList;
        State mSaved;
    };

    static constexpr Bounds WholePicture{Vec2{0, 0}, Vec2{1, 1}};

    void Reset(Vec2 screenSize);

    // Only a picture that repeats may be given texture coordinates outside 0 to 1.
    void Quad(const Sprite& sprite, const Affine& toWorld, const Bounds& area, const Paint& paint,
              const Bounds& uv = WholePicture);
    void Mesh(const Sprite& sprite, const Affine& toWorld, std::span<const MeshVertex> vertices,
              std::span<const uint16_t> triangles, const Paint& paint);
    // A plain polygon with a soft edge. The triangles index the corners, and fill it.
    void SoftPolygon(const Affine& toWorld, std::span<const SoftCorner> corners, std::span<const uint16_t> triangles,
                     const Paint& paint);
    void Text(TextRun run, const Affine& toWorld, const Paint& paint);

    Vec2 ScreenSize() const { return mScreenSize; }
    const std::vector<Vertex>& Vertices() const { return mVertices; }
    const std::vector<uint32_t>& Indices() const { return mIndices; }
    const std::vector<Command>& Commands() const { return mCommands; }
    const std::vector<PlacedText>& Texts() const { return mTexts; }

    State state;
    Color background = Colors::Black;

private:
    void AddTriangles(const Sprite& sprite, std::span<const uint16_t> triangles, bool solid = false);

    Vec2 mScreenSize;
    std::vector<Vertex> mVertices;
    std::vector<uint32_t> mIndices;
    std::vector<Command> mCommands;
    std::vector<PlacedText> mTexts;
};
