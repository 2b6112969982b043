// What the renderer needs of a graphics library: textures to fill, and triangles drawn from them in a few calls.
// The base class does nothing, which lets a benchmark or a test batch a frame and count its calls without GL.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "host/draw/Bitmap.h"

using TextureId = std::uint32_t;

// One frame, ready for the device. Positions are window pixels from the bottom left.
struct BatchedFrame {
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
        Pixel color;  // premultiplied; an alpha of 0 adds the colour to what lies below
    };

    // Flat takes nothing from the texture.
    enum class Shading { Textured, Grey, Flat };

    // All that cannot change within one call.
    struct State {
        TextureId texture = 0;
        Shading shading = Shading::Textured;
        glm::ivec4 scissor{};  // x, y, width, height
        // Off where every pixel drawn is opaque, which spares software GL reading what lies below, and lets it forget
        // what was drawn before where that is covered.
        bool blends = true;

        bool operator==(const State&) const = default;
    };

    struct Call {
        State state;
        int firstVertex = 0;
        int vertexCount = 0;
    };

    glm::ivec2 size{};
    glm::vec3 background{};
    std::vector<Vertex> vertices;  // three a triangle
    std::vector<Call> calls;
};

class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    virtual TextureId CreateTexture(glm::ivec2 /*size*/, bool /*repeats*/) { return ++mLastTexture; }
    virtual void WriteTexture(TextureId, glm::ivec2 /*corner*/, const Bitmap&) {}
    virtual void DeleteTexture(TextureId) {}
    virtual void Draw(const BatchedFrame&) {}

private:
    TextureId mLastTexture = 0;
};
