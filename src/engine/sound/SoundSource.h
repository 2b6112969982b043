// Plays one clip at a time. It falls silent when its object is deactivated or destroyed.
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/AudioOut.h"
#include "engine/scene/Component.h"

class Json;
class ReadContext;
template <class T>
struct FieldCodec;

// A sound of the asset build. As a field it is the resource path, or "" for none.
struct SoundClip {
    // Throws AssetError.
    static SoundClip Load(std::string_view path);

    explicit operator bool() const { return !file.empty(); }

    std::string file;
};

template <>
struct FieldCodec<SoundClip> {
    static void Read(SoundClip& value, const Json& json, const ReadContext& context);
};

class SoundSource : public Component {
public:
    // Multiplies every source's volume, for the run.
    static void SetMasterVolume(float volume);

    void Fields(FieldList& fields) override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    // From the start, also when it is already playing.
    void Play();
    void Stop();
    void SetPaused(bool paused);

    float Volume() const { return mVolume; }
    void SetVolume(float volume);
    float Pitch() const { return mPitch; }
    void SetPitch(float pitch);

    SoundClip clip;
    bool loop = false;
    bool playOnEnable = false;

private:
    AudioOut::Voice mVoice = 0;
    float mVolume = 1;
    float mPitch = 1;
};
