// Draws batched frames with OpenGL ES 2 into the current context, which must outlive it.
#pragma once

#include "host/draw/GraphicsDevice.h"

class GlDevice : public GraphicsDevice {
public:
    // Throws std::runtime_error if the context cannot do what the game needs.
    GlDevice();
    ~GlDevice() override;
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    TextureId CreateTexture(glm::ivec2 size, bool repeats) override;
    void WriteTexture(TextureId texture, glm::ivec2 corner, const Bitmap& pixels) override;
    void DeleteTexture(TextureId texture) override;
    void Draw(const BatchedFrame& frame) override;

    // The frame last drawn.
    Bitmap ReadPixels() const;

private:
    void Apply(const BatchedFrame::State& state, const BatchedFrame::State* previous) const;

    // One for each kind of shading, so that in software GL a pixel pays only for what it uses.
    std::array<unsigned, 3> mPrograms;
    unsigned mVertexBuffer = 0;
    glm::ivec2 mSize{};
};
