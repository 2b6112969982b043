/*
 * Runs one session in a window: input, simulation, drawing and waiting, frame after frame on the
 * calling thread. The constructor opens the devices and packs them into the platform that a run is
 * given, and Play wraps Turn so that a run stopped by broken content still quits properly. Within
 * a frame, events go first, then the world fills a draw list, which the renderer draws before the
 * window presents it.
 */
#include "host/Desktop.h"

#include <SDL_events.h>

#include <random>
#include <thread>

#include "engine/assets/Resources.h"
#include "engine/scene/World.h"
#include "host/system/IdleHeap.h"
#include "host/system/ShippedFiles.h"
#include "host/window/FramePacer.h"
#include "host/window/WindowEvents.h"

namespace {

constexpr const char* WindowTitle = "Inkfist";
constexpr const char* WindowIcon = "Art/AppIcon.png";
// While the window is out of sight, the loop only watches for its return.
constexpr int HiddenFrameRate = 10;

}  // namespace

Desktop::Desktop(const RunOptions& options, GlWindow::Mode mode)
    : mAssets(CheckedAssetFolders(options.extraAssets)),
      mData(options.dataFolder),
      mWindow(WindowTitle, options.size, mode),
      mFonts(mAssets),
      mRenderer(mWindow.Device(), mFonts),
      mDevice(mWindow.Dpi()),
      mAudio(OpenAlAudio::Output::Speakers),
      mPlatform{mClock, mDevice,      mHttp,   mAudio,
                mFonts, mData.Path(), mAssets, options.seed.value_or(std::random_device()()),
                &mMedia} {}

void Desktop::Play(World& world) {
    try {
        Turn(world);
    } catch (const ContentError&) {
        // The player's progress is kept as on any other end.
        world.Quit();
        throw;
    }
}

void Desktop::Turn(World& world) {
    if (const auto icon = Resources::Locate(WindowIcon)) mWindow.SetIcon(Bitmap::Load(*icon));

    WindowEvents events(world);
    FramePacer pacer;
    IdleHeap heap;
    DrawList drawing;
    FramePacer::Time lastFrame = FramePacer::Now();
    while (true) {
        for (SDL_Event event; SDL_PollEvent(&event);) events.Handle(event, mWindow.SizeInPoints());
        // Quitting is looked at before failure, so a run that has already quit ends without an
        // exception.
        if (world.HasQuit()) return;
        if (!world.Failure().empty()) throw ContentError(world.Failure());

        const FramePacer::Time now = FramePacer::Now();
        // The exchange moves lastFrame on even while hidden, so at 10 frames a second the world's
        // first step after the window returns covers about 0.1 s, not the whole absence.
        const std::chrono::duration<double> elapsed = now - std::exchange(lastFrame, now);
        heap.Step(elapsed.count());
        if (!events.IsHidden()) {
            mAudio.Poll();
            world.SetScreenSize(ScreenSize());
            world.Step(elapsed.count(), &drawing);
            mRenderer.Draw(drawing);
            mWindow.SetVerticalSync(Time::VerticalSync());
            mWindow.Present();
            mRenderer.ReadAhead();
        }
        std::this_thread::sleep_until(
            pacer.NextFrame(FramePacer::Now(), events.IsHidden() ? HiddenFrameRate : Time::TargetFrameRate()));
    }
}
