// Turns the engine's draw list into a few draw calls. Small pictures, text and plain colour all come from one
// atlas, so a call ends only at a large picture, a change of clipping, or grey-out.
#pragma once

#include "engine/draw/DrawList.h"
#include "host/draw/PictureTextures.h"

class Fonts;

class Renderer {
public:
    Renderer(GraphicsDevice& device, Fonts& fonts);
    ~Renderer();

    // Both throw ContentError for a picture that cannot be read.
    void Draw(const DrawList& list);
    // Spends a little of this frame on pictures that templates have named but nothing has drawn yet.
    void ReadAhead();
    // Of the last frame.
    int DrawCalls() const { return int(mFrame.calls.size()); }
    std::vector<PictureTextures::LateRead> TakeLateReads() { return mPictures.TakeLateReads(); }
    // Of all its textures, the atlas among them.
    size_t TextureBytes() const;

private:
    void AddTriangles(const DrawList& list, const DrawList::Command& command);
    void AddText(const DrawList::PlacedText& text, glm::ivec4 scissor);
    const TexturePool::Entry& InkedText(const TextRun& run, float pixelSize);
    // Makes the next `vertexCount` vertices part of a call with this state.
    void Extend(const BatchedFrame::State& state, int vertexCount);

    GraphicsDevice& mDevice;
    Fonts& mFonts;
    TextureId mAtlas;
    TextureRegion mWhite;
    PictureTextures mPictures;
    TexturePool mTexts;
    BatchedFrame mFrame;
};
