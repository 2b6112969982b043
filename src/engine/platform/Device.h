// What the game may know of, and ask of, the machine it runs on.
#pragma once

#include <string>

enum class Reachability { NotReachable, Mobile, LocalArea };

struct DeviceInfo {
    std::string identifier;
    std::string model;
    std::string system;
    std::string language;  // ISO 639-1, as "en"
    std::string region;    // ISO 3166-1, as "GB"; may be empty
    float dpi = 96;
};

class Device {
public:
    virtual ~Device() = default;

    virtual DeviceInfo Info() const = 0;
    virtual Reachability Network() const = 0;
    // The machine's address on its own network; empty when it has none.
    virtual std::string LocalAddress() const { return {}; }
    // Strength from 0 to 1. Does nothing where there is nothing to shake.
    virtual void Vibrate(float strength, float seconds) = 0;
    // A web page, store page or mail draft. An empty address opens nothing.
    virtual void OpenUrl(const std::string& address) = 0;
};
