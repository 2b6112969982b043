// A resizable window with an OpenGL ES 2 context, or the same with no display at all for taking pictures.
#pragma once

#include <glm/vec2.hpp>
#include <memory>

#include "host/draw/GlDevice.h"

struct SDL_Window;

class GlWindow {
public:
    enum class Mode { Windowed, Fullscreen, Offscreen };

    // Throws std::runtime_error, with one line for the player, if there is no display or no GL.
    GlWindow(const char* title, glm::ivec2 size, Mode mode);
    ~GlWindow();

    GlDevice& Device() { return *mDevice; }
    // Mouse positions count in points, which are larger than pixels on a high-DPI screen.
    glm::ivec2 SizeInPoints() const;
    glm::ivec2 SizeInPixels() const;
    float Dpi() const;

    void SetIcon(Bitmap icon);
    void SetVerticalSync(bool on);
    void Present();

private:
    struct VideoSystem {
        explicit VideoSystem(Mode mode);
        ~VideoSystem();

        // Whether it is on a display, and the exceptions already in flight when it started.
        bool onDisplay;
        int unwinding;
    };

    VideoSystem mVideo;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> mWindow;
    std::unique_ptr<void, void (*)(void*)> mContext;
    std::unique_ptr<GlDevice> mDevice;
};
