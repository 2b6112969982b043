/*
 * Keeps one separate source object for each sound record. InitAudio creates them, LoadAudio gives
 * them new records, and the play and stop calls find them by id through FindAudible, which answers
 * null for a muted handle as well as for a missing sound.
 */
#include "framework/audio/AudioHandle.h"

#include "engine/tween/Tween.h"

REGISTER_COMPONENT(AudioHandle);

namespace {

constexpr float FadeSeconds = 0.4f;
// How long a sound may ring on once its fighter is gone.
constexpr float LingerSeconds = 5;

void Bind(Sound& sound) {
    // The player's volume replaces the record's own. It is read at every binding, so a changed
    // setting is heard from the next play on.
    sound.soundData.volume = (*AudioHandle::PlayerVolume)();
    sound.soundData.ApplyTo(*sound.source);
    sound.source->loop = sound.soundData.isLoop;
}

}  // namespace

void AudioHandle::OnDestroy() {
    // The sources are objects of their own and must be destroyed here. A loop would not end by
    // itself, so it goes at once.
    for (const Sound& sound : sounds)
        if (sound.source) sound.source->Obj().Destroy(sound.soundData.isLoop ? 0 : LingerSeconds);
}

void AudioHandle::InitAudio(const std::vector<SoundData>& list) {
    if (isMute) return;
    for (const SoundData& record : list) {
        const Ref<Object> object = Object::Create(fmt::format("{}_sound_{}", Obj().name, sounds.size()));
        Bind(sounds.emplace_back(Sound{record, object->AddComponent<SoundSource>()}));
    }
}

void AudioHandle::LoadAudio(const std::vector<SoundData>& list) {
    if (isMute) return;
    // With three sounds and five records the last two records are ignored; with fewer records the
    // remaining sounds keep theirs.
    for (size_t i = 0; i < std::min(sounds.size(), list.size()); ++i) {
        sounds[i].soundData = list[i];
        Bind(sounds[i]);
    }
}

void AudioHandle::PlaySound(SoundIndex id) {
    Sound* sound = FindAudible(id);
    if (!sound) return;
    // A fade from StopSoundSmooth may still be running, and would silence and stop the new
    // playback. Bind then restores the volume that it lowered.
    Tween::KillAll(*sound->source);
    Bind(*sound);
    sound->source->Play();
}

void AudioHandle::StopSound(SoundIndex id) {
    if (const Sound* sound = FindAudible(id)) sound->source->Stop();
}

void AudioHandle::StopSoundSmooth(SoundIndex id) {
    const Sound* sound = FindAudible(id);
    if (!sound) return;
    // The callbacks hold the source itself, since the pointer into the vector may not outlive the
    // fade.
    const Ref<SoundSource> source = sound->source;
    Tween::Value(source, source->Volume(), 0, FadeSeconds, [source](float volume) {
        source->SetVolume(volume);
    }).OnComplete([source] { source->Stop(); });
}

Sound* AudioHandle::FindAudible(SoundIndex id) {
    const auto sound = std::ranges::find(sounds, id, [](const Sound& entry) { return entry.soundData.soundIndex; });
    return !isMute && sound != sounds.end() && sound->source ? &*sound : nullptr;
}

void AudioHandle::SetPaused(bool paused) {
    if (isMute) return;
    for (const Sound& sound : sounds)
        if (sound.source) sound.source->SetPaused(paused);
}
