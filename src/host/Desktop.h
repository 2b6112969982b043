// The desktop host: a window, the machine's devices, and the loop that turns a run's frames at the pace it asks for.
#pragma once

#include "engine/platform/Platform.h"
#include "host/draw/Fonts.h"
#include "host/draw/Renderer.h"
#include "host/media/DesktopMedia.h"
#include "host/net/CurlHttp.h"
#include "host/sound/OpenAlAudio.h"
#include "host/system/CommandLine.h"
#include "host/system/DesktopDevice.h"
#include "host/system/StandardFolders.h"
#include "host/window/GlWindow.h"

class World;

class Desktop {
public:
    // Throws std::runtime_error, with one line for the player: ContentError when the shipped content is not whole.
    Desktop(const RunOptions& options, GlWindow::Mode mode);

    const Platform& ForRun() const { return mPlatform; }
    Vec2 ScreenSize() const { return mWindow.SizeInPixels(); }
    // Returns when the run has quit. Throws ContentError, once the run has quit, when it cannot go on without a file.
    void Play(World& world);

private:
    void Turn(World& world);

    // Both are settled before the window opens.
    std::vector<std::filesystem::path> mAssets;
    DataFolder mData;
    GlWindow mWindow;
    Fonts mFonts;
    Renderer mRenderer;
    SystemClock mClock;
    DesktopDevice mDevice;
    CurlHttp mHttp;
    OpenAlAudio mAudio;
    DesktopMedia mMedia;
    Platform mPlatform;
};
