// Runs the real game on a hand-cranked clock, with no window and no sound, and answers commands about it.
// inkfist-drive and the scenario tests both play through this class; the commands are in commands/.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/base/Json.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "host/system/CommandLine.h"
#include "host/system/IdleHeap.h"
#include "host/system/StandardFolders.h"

class Bitmap;
class World;

struct DriverOptions : RunOptions {
    Clock::Instant time = ManualClock().now;
    // Draws every frame in a window, as the game does, and times it.
    bool window = false;
};

// The machine as the driven game sees it: the same everywhere, and it records what is asked of it.
struct DrivenDevice : Device {
    DeviceInfo Info() const override { return info; }
    Reachability Network() const override { return network; }
    void Vibrate(float, float) override { ++vibrations; }
    void OpenUrl(const std::string& address) override {
        if (!address.empty()) opened.push_back(address);
    }

    DeviceInfo info{"0123456789abcdef", "Driver", "Linux", "en", "GB"};
    Reachability network = Reachability::LocalArea;
    int vibrations = 0;
    std::vector<std::string> opened;
};

class Driver {
public:
    // Starts the game; no frame has run yet. Throws if it cannot start: ContentError when the shipped content is not
    // whole, and std::runtime_error when another copy of the game holds the data folder.
    explicit Driver(const DriverOptions& options);
    Driver(const Driver&) = delete;
    ~Driver();

    // Runs one command line, and answers {"ok":true,...} or {"ok":false,"error":"..."}. Throws ContentError once the
    // game has met content that it cannot go on without, as the game then ends.
    Json Run(std::string_view line);
    // Quits as closing the window does, and gives the faults that the engine caught in the whole run.
    std::vector<std::string> Quit();
    // Quits and starts again on the next seed. The clock, the network and the faults carry over.
    void Restart();
    void SetInBackground(bool inBackground);

    // One frame at the rate that the game asks for; the wall clock keeps pace.
    void Step();
    void Wait(double seconds);
    // Runs frames until `done` holds, and tells whether it came to that in time.
    bool WaitUntil(const std::function<bool()>& done, double seconds);
    // The time that frames have taken so far, suspended or not.
    double SecondsRun() const { return mSecondsRun; }
    // This frame as the window would show it. GL starts with the first picture.
    Bitmap Picture();

    // What the frames drawn in the window have cost since this was last asked. Empty without a window.
    struct Drawn {
        // Of each frame: its step, its drawing, showing it, and reading pictures ahead.
        std::vector<double> frameSeconds;
        // The pictures that a frame had to wait for, and for how long.
        std::vector<std::pair<std::string, double>> lateReads;
    };
    Drawn TakeDrawn();
    // Of the window's textures; 0 without one.
    size_t TextureBytes() const;

    ManualClock clock;
    DrivenDevice device;
    // The last thousand sounds that were played, as Fight/Hit1, oldest first.
    std::deque<std::string> heard;
    // Runs after every frame. What it throws fails the command under way.
    std::function<void()> afterFrame;

private:
    struct Host;

    void Start();
    void StepInWindow(double seconds);

    DriverOptions mOptions;
    // Both are settled once, and kept over restarts.
    std::vector<std::filesystem::path> mAssets;
    DataFolder mData;
    std::vector<std::string> mFaults;
    std::unique_ptr<Host> mHost;
    std::unique_ptr<World> mWorld;
    // The heap is the process's, so this outlives restarts.
    IdleHeap mHeap;
    double mSecondsRun = 0;
};
