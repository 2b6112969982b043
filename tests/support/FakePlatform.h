// Stand-ins for the host, which record what the game asks of them.
#pragma once

#include <map>
#include <vector>

#include "engine/platform/AudioOut.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/platform/Typesetter.h"

// Replaces the device, network, sound and text measuring with objects that do no real work. Calls
// from the game are stored in plain public fields, which a test reads afterwards or sets
// beforehand to choose what the game is told. Requests and sounds are kept in order of arrival,
// and entries stay in their lists after they are finished.
struct FakeDevice : Device {
    DeviceInfo Info() const override { return info; }
    Reachability Network() const override { return network; }
    void Vibrate(float, float) override { ++vibrations; }
    void OpenUrl(const std::string& address) override { opened.push_back(address); }

    DeviceInfo info{"0123456789abcdef", "Test", "Linux", "en", "GB"};
    Reachability network = Reachability::LocalArea;
    int vibrations = 0;
    std::vector<std::string> opened;
};

// A test answers a request by filling in its response.
struct FakeHttp : Http {
    std::shared_ptr<const HttpResponse> Get(const HttpRequest& request) override {
        // The game gets a read-only pointer to the same response that the list keeps writable, so
        // what a test fills in later is seen by the game.
        return requests.emplace_back(request, std::make_shared<HttpResponse>()).second;
    }
    void Poll() override {}

    std::vector<std::pair<HttpRequest, std::shared_ptr<HttpResponse>>> requests;
};

struct FakeAudio : AudioOut {
    struct Played {
        std::string file;
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
        bool stopped = false;
    };

    void Prepare(const std::string&) override {}
    Voice Play(const std::string& file, float volume, float pitch, bool loop) override {
        played.push_back({file, volume, pitch, loop});
        // A voice is its place in the list plus one: the first sound is voice 1 at played[0], and
        // 0 is left to mean no voice. Removing entries would make older voices point at the wrong
        // sound.
        return played.size();
    }
    Voice PlaySamples(const Samples& samples, float volume) override {
        // Empty samples give voice 0 and leave no record.
        return samples.mono.empty() ? 0 : Play("(samples)", volume, 1, false);
    }
    void Adjust(Voice voice, float volume, float pitch) override {
        if (!voice) return;
        played[voice - 1].volume = volume;
        played[voice - 1].pitch = pitch;
    }
    void SetPaused(Voice voice, bool paused) override {
        if (voice) played[voice - 1].paused = paused;
    }
    void Stop(Voice voice) override {
        if (voice) played[voice - 1].stopped = true;
    }
    void SetSuspended(bool) override {}

    std::vector<Played> played;
};

// Every byte is half the type size wide.
struct FakeTypesetter : Typesetter {
    TypeMetrics Metrics(Typeface) override { return {0.9f, 0.3f, 0.7f}; }
    // Ten bytes are 5 wide, and a character of three bytes is 1.5.
    float Width(Typeface, std::string_view text) override { return 0.5f * float(text.size()); }
};
