#include "host/window/GlWindow.h"

#include <SDL.h>
#include <fmt/core.h>

#include <exception>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "host/system/WarmHeap.h"
#include "host/window/ErrorDialog.h"

#ifdef __SANITIZE_ADDRESS__
// Mesa keeps memory in its drivers' globals, which LeakSanitizer takes for leaks once they are unloaded.
extern "C" int dlclose(void*) { return 0; }
// SDL leaves a buffer of D-Bus's behind when it shuts down.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace {

constexpr glm::ivec2 SmallestSize{480, 270};
constexpr float UsualDpi = 96.0f;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

// With no display to connect to, SDL falls back on a driver that shows nothing and reports success.
bool FellBackOnNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

}  // namespace

GlWindow::VideoSystem::VideoSystem(Mode mode)
    : onDisplay(mode != Mode::Offscreen), unwinding(std::uncaught_exceptions()) {
    if (mode == Mode::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Fingers and the mouse are read apart, so neither may be reported as the other too.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display to open a window on");
    if (mode != Mode::Offscreen && FellBackOnNoDisplay()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no display to open a window on");
    }
}

GlWindow::VideoSystem::~VideoSystem() {
    // A window that a fault closes keeps the display connected for the box that tells of the fault.
    if (onDisplay && std::uncaught_exceptions() > unwinding)
        KeepDisplayForReport();
    else
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(const char* title, glm::ivec2 size, Mode mode)
    : mVideo(mode), mWindow(nullptr, SDL_DestroyWindow), mContext(nullptr, SDL_GL_DeleteContext) {
    std::optional<WarmHeap> heap;
    if (mode != Mode::Offscreen) heap.emplace();

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (mode == Mode::Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    mWindow.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
    if (!mWindow) Fail("cannot open an OpenGL ES 2 window");
    mContext.reset(SDL_GL_CreateContext(mWindow.get()));
    if (!mContext) Fail("OpenGL ES 2 is not available");
    mDevice = std::make_unique<GlDevice>();

    if (mode != Mode::Offscreen) SDL_SetWindowMinimumSize(mWindow.get(), SmallestSize.x, SmallestSize.y);
    // Else an input method may pop up over a held movement key.
    SDL_StopTextInput();
}

GlWindow::~GlWindow() = default;

glm::ivec2 GlWindow::SizeInPoints() const {
    glm::ivec2 size;
    SDL_GetWindowSize(mWindow.get(), &size.x, &size.y);
    return size;
}

glm::ivec2 GlWindow::SizeInPixels() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(mWindow.get(), &size.x, &size.y);
    return size;
}

float GlWindow::Dpi() const {
    float dpi = 0;
    const bool known = SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(mWindow.get()), nullptr, nullptr, &dpi) == 0;
    return known && dpi > 0 ? dpi : UsualDpi;
}

void GlWindow::SetIcon(Bitmap icon) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(icon.Data(), icon.Width(), icon.Height(), 8 * sizeof(Pixel),
                                           icon.Width() * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(mWindow.get(), surface);
    SDL_FreeSurface(surface);
}

void GlWindow::SetVerticalSync(bool on) {
    if (SDL_GL_GetSwapInterval() != int{on}) SDL_GL_SetSwapInterval(on);
}

void GlWindow::Present() { SDL_GL_SwapWindow(mWindow.get()); }
