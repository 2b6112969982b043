// Everything a run is handed at its start. The host implements these interfaces and outlives the run;
// the same seed, clock and input give the same game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

class AudioOut;
class Clock;
class Device;
class Http;
class Media;
class Typesetter;

struct Platform {
    Clock& clock;
    Device& device;
    Http& http;
    AudioOut& audio;
    Typesetter& typesetter;
    std::filesystem::path dataFolder;
    // Searched in order: the content as written, then what the asset build made of it.
    std::vector<std::filesystem::path> assetFolders;
    uint64_t seed = 0;
    // Without it, no downloaded picture or video shows.
    Media* media = nullptr;
};

// The current run's platform.
const Platform& GetPlatform();
