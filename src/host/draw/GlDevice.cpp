/*
 * Sends a batched frame to OpenGL as one vertex upload followed by a draw call for each batch. The
 * constructor sets up what stays fixed: three shader programs sharing one attribute layout, one
 * vertex buffer that stays bound, and blending for premultiplied alpha. Draw updates the viewport
 * and scale only when the frame size changes, and Apply switches only what differs between
 * neighbouring calls. Textures are made and filled separately, and whoever creates them must
 * delete them.
 */
#include "host/draw/GlDevice.h"

#include <GLES2/gl2.h>

#include <cstddef>
#include <stdexcept>
#include <string>

namespace {

using Vertex = BatchedFrame::Vertex;

// BuildProgram ties these numbers to the shader names before linking, so the pointers set once in
// the constructor suit all three programs.
enum Attribute : GLuint { PositionAttribute, UvAttribute, ColorAttribute };

constexpr const char* VertexShader = R"(
    uniform vec2 pixelSize;
    attribute vec2 position;
    attribute vec2 uv;
    attribute vec4 color;
    varying vec2 vUv;
    varying vec4 vColor;
    void main() {
        vUv = uv;
        vColor = color;
        gl_Position = vec4(position * pixelSize - 1.0, 0.0, 1.0);
    })";

constexpr const char* FragmentShader = R"(
    precision highp float;
    uniform highp sampler2D picture;
    varying vec2 vUv;
    varying vec4 vColor;
    void main() {
        vec4 color = vColor;
    #ifndef FLAT
        color *= texture2D(picture, vUv);
    #endif
    #ifdef GREY
        color.rgb = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));
    #endif
        gl_FragColor = color;
    })";

// Deleting an attached shader only marks it; the driver frees it along with the program. A compile
// error is not seen here but makes the link fail.
void AttachShader(GLuint program, GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint BuildProgram(const std::string& defines) {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, VertexShader);
    AttachShader(program, GL_FRAGMENT_SHADER, defines + FragmentShader);
    glBindAttribLocation(program, PositionAttribute, "position");
    glBindAttribLocation(program, UvAttribute, "uv");
    glBindAttribLocation(program, ColorAttribute, "color");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("the graphics driver rejects the sprite shader");
    return program;
}

void BindAttribute(Attribute attribute, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Bytes are normalised, so 0 to 255 reaches the shader as 0 to 1. The offset counts from the
    // start of the buffer bound at this moment, so the vertex buffer must be bound first.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

}  // namespace

// The programs stand in the order of BatchedFrame::Shading, whose value Apply uses as the index.
GlDevice::GlDevice() : mPrograms{BuildProgram(""), BuildProgram("#define GREY\n"), BuildProgram("#define FLAT\n")} {
    glGenBuffers(1, &mVertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    BindAttribute(PositionAttribute, 2, GL_FLOAT, offsetof(Vertex, position));
    BindAttribute(UvAttribute, 2, GL_FLOAT, offsetof(Vertex, uv));
    BindAttribute(ColorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GlDevice::~GlDevice() {
    glDeleteBuffers(1, &mVertexBuffer);
    for (const GLuint program : mPrograms) glDeleteProgram(program);
}

TextureId GlDevice::CreateTexture(glm::ivec2 size, bool repeats) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Storage only: the contents are undefined until WriteTexture fills them.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        // There are no mipmaps, and the default minifying filter would need them.
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    }
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    return texture;
}

void GlDevice::WriteTexture(TextureId texture, glm::ivec2 corner, const Bitmap& pixels) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, pixels.Width(), pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.Data());
}

void GlDevice::DeleteTexture(TextureId texture) { glDeleteTextures(1, &texture); }

void GlDevice::Draw(const BatchedFrame& frame) {
    if (frame.size != mSize) {
        mSize = frame.size;
        glViewport(0, 0, mSize.x, mSize.y);
        // Maps pixels to clip space: at a width of 1280, x = 640 becomes 640 * 2 / 1280 - 1 = 0.
        // Uniforms belong to a program, so each of the three needs the value.
        const glm::vec2 pixelSize = 2.0f / glm::vec2(mSize);
        for (const GLuint program : mPrograms) {
            glUseProgram(program);
            glUniform2f(glGetUniformLocation(program, "pixelSize"), pixelSize.x, pixelSize.y);
        }
    }
    // A clear obeys the scissor, so the last frame's rectangle would leave the rest uncleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(frame.background.x, frame.background.y, frame.background.z, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);

    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(frame.vertices.size() * sizeof(Vertex)), frame.vertices.data(),
                 GL_STREAM_DRAW);
    // Null makes the first call set everything, because resizing and texture uploads change the
    // bound program and texture between frames.
    const BatchedFrame::State* previous = nullptr;
    for (const BatchedFrame::Call& call : frame.calls) {
        Apply(call.state, previous);
        previous = &call.state;
        glDrawArrays(GL_TRIANGLES, call.firstVertex, call.vertexCount);
    }
}

void GlDevice::Apply(const BatchedFrame::State& state, const BatchedFrame::State* previous) const {
    if (!previous || previous->shading != state.shading) glUseProgram(mPrograms[size_t(state.shading)]);
    if (!previous || previous->texture != state.texture) glBindTexture(GL_TEXTURE_2D, state.texture);
    if (!previous || previous->blends != state.blends) {
        if (state.blends)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
    }
    if (!previous || previous->scissor != state.scissor) {
        glScissor(state.scissor.x, state.scissor.y, state.scissor.z, state.scissor.w);
    }
}

Bitmap GlDevice::ReadPixels() const {
    Bitmap pixels(mSize.x, mSize.y);
    glReadPixels(0, 0, mSize.x, mSize.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Data());
    // OpenGL hands over the bottom row first, and a Bitmap starts at the top.
    pixels.FlipRows();
    return pixels;
}
