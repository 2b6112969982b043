/*
 * Runs the game without a player: it owns the clock, the device and the host services, and steps
 * the world one frame at a time. `Run` hands a line to the command table, and commands move time
 * on through `Wait` and `WaitUntil`, which call `Step`. `Start` builds the host and then the world
 * on top of it; `Quit` takes down the world and gathers its faults. The clock, the heard sounds
 * and the faults belong to the driver, so they outlast a restart.
 */
#include "driver/Driver.h"

#include <thread>

#include "driver/Command.h"
#include "engine/assets/Fields.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "framework/save/SaveGameManager.h"
#include "host/draw/Fonts.h"
#include "host/draw/Renderer.h"
#include "host/media/DesktopMedia.h"
#include "host/net/CurlHttp.h"
#include "host/sound/OpenAlAudio.h"
#include "host/system/ShippedFiles.h"
#include "host/window/GlWindow.h"

namespace {

constexpr uint64_t DefaultSeed = 1;

// Real requests, which fail while the network is switched off.
class DrivenHttp final : public Http {
public:
    explicit DrivenHttp(const Device& device) : mDevice(device) {}

    std::shared_ptr<const HttpResponse> Get(const HttpRequest& request) override {
        // Each request moves the one shared deadline, so several in a row keep `Poll` waiting
        // until 5 seconds after the last.
        mPatientUntil = std::chrono::steady_clock::now() + Patience;
        // The network is looked at only here, so switching it off does not stop a request already
        // under way.
        if (mDevice.Network() != Reachability::NotReachable) return mCurl.Get(request);
        return std::make_shared<HttpResponse>(HttpResponse{.done = true, .error = "the network is off"});
    }

    // The frame waits for the answer, so that it arrives at the same game time however busy the machine is.
    void Poll() override {
        // It polls at least once. Past the deadline a request that is still busy costs each frame
        // one short sleep, and can still finish later.
        do {
            if (mCurl.IsBusy()) std::this_thread::sleep_for(Moment);
            mCurl.Poll();
        } while (mCurl.IsBusy() && std::chrono::steady_clock::now() < mPatientUntil);
    }

private:
    static constexpr std::chrono::milliseconds Moment{2};
    // After this a server counts as stalled, and frames run on.
    static constexpr std::chrono::seconds Patience{5};

    std::chrono::steady_clock::time_point mPatientUntil;
    const Device& mDevice;
    CurlHttp mCurl;
};

struct Screen {
    Screen(glm::ivec2 size, Fonts& fonts, GlWindow::Mode mode)
        : window("Inkfist (driven)", size, mode), renderer(window.Device(), fonts) {}

    // Declared before the renderer, which is built from this window's device and has to be
    // destroyed first.
    GlWindow window;
    Renderer renderer;
};

// Nothing is heard, but the names of the last sounds that would be are kept, as Fight/Hit1.
class HeardAudio final : public AudioOut {
public:
    static constexpr size_t Kept = 1000;

    explicit HeardAudio(std::deque<std::string>& heard) : mHeard(heard) {}

    void Prepare(const std::string& file) override { mMixer.Prepare(file); }
    Voice Play(const std::string& file, float volume, float pitch, bool loop) override {
        const std::filesystem::path path(file);
        // A silent sound is not noted, but it still goes to the mixer, because the caller needs
        // its voice.
        if (volume <= 0) return mMixer.Play(file, volume, pitch, loop);
        // The oldest name makes room, so the list never grows past `Kept`.
        if (mHeard.size() == Kept) mHeard.pop_front();
        mHeard.push_back((path.parent_path().filename() / path.stem()).string());
        return mMixer.Play(file, volume, pitch, loop);
    }
    Voice PlaySamples(const Samples& samples, float volume) override { return mMixer.PlaySamples(samples, volume); }
    void Adjust(Voice voice, float volume, float pitch) override { mMixer.Adjust(voice, volume, pitch); }
    void SetPaused(Voice voice, bool paused) override { mMixer.SetPaused(voice, paused); }
    void Stop(Voice voice) override { mMixer.Stop(voice); }
    void SetSuspended(bool suspended) override { mMixer.SetSuspended(suspended); }

private:
    OpenAlAudio mMixer{OpenAlAudio::Output::None};
    std::deque<std::string>& mHeard;
};

// A target of 30 frames a second gives steps of 1/30 second; with no positive target the fixed
// step is used.
double FrameSeconds() { return Time::TargetFrameRate() > 0 ? 1.0 / Time::TargetFrameRate() : Time::FixedDelta; }

}  // namespace

struct Driver::Host {
    Host(const Device& device, const std::vector<std::filesystem::path>& assets, std::deque<std::string>& heard)
        : http(device), audio(heard), fonts(assets) {}

    DrivenHttp http;
    HeardAudio audio;
    DesktopMedia media;
    Fonts fonts;
    // Empty until there is something to draw on. It comes after the fonts that its renderer uses,
    // so it is destroyed before them.
    std::unique_ptr<Screen> screen;
    DrawList drawing;
    std::vector<double> frameSeconds;
};

Driver::Driver(const DriverOptions& options)
    : mOptions(options), mAssets(CheckedAssetFolders(options.extraAssets)), mData(options.dataFolder) {
    // `Start` and `Restart` read the seed without checking it, so it has to be filled in first.
    mOptions.seed = options.seed.value_or(DefaultSeed);
    // Set here and not in `Start`, so that a restarted game goes on from the time reached.
    clock.now = options.time;
    Start();
}

void Driver::Start() {
    mHost = std::make_unique<Host>(device, mAssets, heard);
    mWorld = std::make_unique<World>(Platform{clock, device, mHost->http, mHost->audio, mHost->fonts, mData.Path(),
                                              mAssets, *mOptions.seed, &mHost->media});
    mWorld->SetScreenSize(mOptions.size);
    if (mOptions.window) {
        mHost->screen = std::make_unique<Screen>(mOptions.size, mHost->fonts, GlWindow::Mode::Windowed);
        // A frame is timed for its work, not for the wait for the display.
        mHost->screen->window.SetVerticalSync(false);
    }
    mWorld->LoadScene(mOptions.scene.empty() ? "Scenes/Main" : mOptions.scene);
}

Driver::~Driver() { Quit(); }

Json Driver::Run(std::string_view line) {
    Json reply = Json::Object({{"ok", true}});
    try {
        Commands::Run(*this, line, reply);
        // Whoever reads the data folder after an answer, or kills the game then, finds every write that the
        // command's frames handed over.
        if (mWorld) SaveGameManager::I().Flush();
    } catch (const std::exception& error) {
        reply = Json::Object({{"ok", false}, {"error", error.what()}});
    }
    // A failure of the world leaves as an exception instead of an answer, even if the command's
    // own error was caught above. The world is tested first because a command may have ended it.
    if (mWorld && !mWorld->Failure().empty()) throw ContentError(mWorld->Failure());
    return reply;
}

// After a restart the list also holds the faults of the earlier runs. With no world left it is
// empty, so a second call reports nothing again.
std::vector<std::string> Driver::Quit() {
    if (!mWorld) return {};
    mWorld->Quit();
    mWorld->Clear();
    // Read after quitting and clearing, so that faults raised by either are included, and before
    // the world that holds them is gone.
    mFaults.insert(mFaults.end(), mWorld->Faults().begin(), mWorld->Faults().end());
    mWorld.reset();
    return mFaults;
}

void Driver::Restart() {
    Quit();
    // The world refers to the host's services, so the host goes only after `Quit` has destroyed
    // the world.
    mHost.reset();
    // The new run draws other random numbers than the last, yet repeatably: seed 1 is followed by
    // 2, then 3.
    ++*mOptions.seed;
    Start();
}

void Driver::SetInBackground(bool inBackground) {
    // Suspensions nest, so saying it twice must not count twice, nor end the one that an ad holds.
    if (mWorld->IsFocused() != inBackground) return;
    mWorld->SetFocused(!inBackground);
    mWorld->SetSuspended(inBackground);
}

void Driver::Step() {
    const double seconds = FrameSeconds();
    // The clock moves first, so the frame already sees its new time.
    clock.Advance(seconds);
    mSecondsRun += seconds;
    mHeap.Step(seconds);
    if (mOptions.window)
        StepInWindow(seconds);
    else
        World::I().Step(seconds);
    // The frames after it would only wait for what never comes.
    if (!mWorld->Failure().empty()) throw ContentError(mWorld->Failure());
    // Not reached when the frame fails.
    if (afterFrame) afterFrame();
}

// As the game's own loop does it.
void Driver::StepInWindow(double seconds) {
    Screen& screen = *mHost->screen;
    const auto start = std::chrono::steady_clock::now();
    World::I().Step(seconds, &mHost->drawing);
    screen.renderer.Draw(mHost->drawing);
    screen.window.Present();
    screen.renderer.ReadAhead();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    mHost->frameSeconds.push_back(took.count());
}

size_t Driver::TextureBytes() const { return mHost->screen ? mHost->screen->renderer.TextureBytes() : 0; }

Driver::Drawn Driver::TakeDrawn() {
    Drawn drawn;
    if (!mHost->screen) return drawn;
    // Taking the figures empties them, so each call covers the frames since the last one.
    drawn.frameSeconds = std::exchange(mHost->frameSeconds, {});
    for (auto& late : mHost->screen->renderer.TakeLateReads())
        drawn.lateReads.emplace_back(std::move(late.file), late.waitedSeconds);
    return drawn;
}

void Driver::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

// The condition is tested before the time, so 0 seconds still tests it once, and success on the
// last frame counts.
bool Driver::WaitUntil(const std::function<bool()>& done, double seconds) {
    const double end = mSecondsRun + seconds;
    while (!done()) {
        // Half a frame of slack absorbs rounding. With frames of 0.02 seconds, a wait of 1 second
        // runs 50 even if their sum falls just short of 1; a bare comparison could run one more.
        if (mSecondsRun + FrameSeconds() / 2 > end) return false;
        Step();
    }
    return true;
}

Bitmap Driver::Picture() {
    // Without a window, the first picture makes an offscreen screen that later ones reuse. Frames
    // stay undrawn, since `Step` goes by the window option.
    if (!mHost->screen)
        mHost->screen = std::make_unique<Screen>(World::I().ScreenSize(), mHost->fonts, GlWindow::Mode::Offscreen);
    DrawList drawing;
    // Draws the world as it stands, without a step, so taking a picture does not move the game on.
    World::I().Draw(drawing);
    mHost->screen->renderer.Draw(drawing);
    return mHost->screen->window.Device().ReadPixels();
}
