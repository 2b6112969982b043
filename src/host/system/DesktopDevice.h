// The desktop as the game sees it. It shakes whichever game controller can rumble.
#pragma once

#include <string_view>

#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"

class SystemClock final : public Clock {
public:
    Instant UtcNow() const override { return std::chrono::floor<Instant::duration>(std::chrono::system_clock::now()); }
};

class DesktopDevice final : public Device {
public:
    explicit DesktopDevice(float dpi);
    ~DesktopDevice() override;

    DeviceInfo Info() const override { return mInfo; }
    Reachability Network() const override;
    std::string LocalAddress() const override;
    void Vibrate(float strength, float seconds) override;
    void OpenUrl(const std::string& address) override;

    // Addresses can come from a server, and the desktop would as readily open a local file or start a program.
    static bool MayOpen(std::string_view address);

private:
    DeviceInfo mInfo;
    bool mHasJoysticks;
};
