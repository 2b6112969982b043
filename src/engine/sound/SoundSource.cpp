/*
 * Finds sound files and plays them through the platform's audio. A source remembers the voice of
 * its latest sound, and changes of volume, pitch or pause go to that voice. Its own volume is
 * stored without the master volume; the two are multiplied on the way to the audio.
 */
#include "engine/sound/SoundSource.h"

#include "engine/assets/Resources.h"
#include "engine/base/RunLocal.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"

REGISTER_COMPONENT(SoundSource);

namespace {
RunLocal<float> sMasterVolume{1.0f};
}

SoundClip SoundClip::Load(std::string_view path) {
    static RunLocal<std::map<std::string, SoundClip, std::less<>>> loaded;
    if (const auto known = loaded->find(path); known != loaded->end()) return known->second;
    // If both files exist, the .wav is taken.
    for (const char* extension : {".wav", ".ogg"}) {
        if (const auto file = Resources::Locate(std::string(path) + extension)) {
            GetPlatform().audio.Prepare(file->string());
            return (*loaded)[std::string(path)] = {file->string()};
        }
    }
    throw AssetError(std::string(path) + ": there is no such sound");
}

void FieldCodec<SoundClip>::Read(SoundClip& value, const Json& json, const ReadContext& context) {
    try {
        value = json.AsString().empty() ? SoundClip() : SoundClip::Load(json.AsString());
    } catch (const AssetError& error) {
        context.Fail(error.what());
    }
}

void SoundSource::Fields(FieldList& fields) {
    fields.Add("clip", clip);
    fields.Add("volume", mVolume);
    fields.Add("pitch", mPitch);
    fields.Add("loop", loop);
    fields.Add("playOnEnable", playOnEnable);
}

void SoundSource::OnEnable() {
    if (playOnEnable) Play();
}

void SoundSource::Play() {
    // Ends the old sound even when there is no clip to follow it.
    Stop();
    if (clip && IsLive()) mVoice = GetPlatform().audio.Play(clip.file, mVolume * *sMasterVolume, mPitch, loop);
}

// The voice is forgotten as it is stopped, so later calls do not reach it.
void SoundSource::Stop() { GetPlatform().audio.Stop(std::exchange(mVoice, 0)); }

void SoundSource::SetPaused(bool paused) { GetPlatform().audio.SetPaused(mVoice, paused); }

void SoundSource::SetVolume(float volume) {
    mVolume = Clamp01(volume);
    GetPlatform().audio.Adjust(mVoice, mVolume * *sMasterVolume, mPitch);
}

void SoundSource::SetPitch(float pitch) {
    mPitch = pitch;
    // Volume and pitch are sent together, so this passes on the new pitch too.
    SetVolume(mVolume);
}

void SoundSource::SetMasterVolume(float volume) {
    *sMasterVolume = volume;
    // Setting each source to the volume it already has sends it out again, multiplied by the new
    // master volume.
    for (const Ref<SoundSource>& source : World::I().Root().GetComponentsInChildren<SoundSource>())
        source->SetVolume(source->Volume());
}
