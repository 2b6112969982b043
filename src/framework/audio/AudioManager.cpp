/*
 * Gives every table entry its own source on a child object in Awake, then plays by looking up the
 * index. The music calls all find their source through currentMusic, so a change of music stops
 * the old one before the index moves on.
 */
#include "framework/audio/AudioManager.h"

#include "engine/assets/Fields.h"

REGISTER_COMPONENT(AudioManager);

namespace {

template <class Entry>
void CreateSources(std::vector<Entry>& entries, Object& parent, std::string_view prefix, bool loop) {
    for (int position = 0; Entry & entry : entries) {
        entry.source = Object::Create(fmt::format("{}{}", prefix, position++), parent)->AddComponent<SoundSource>();
        entry.source->loop = loop;
        entry.ApplyTo(*entry.source);
    }
}

template <class Entry>
void SetVolumes(std::vector<Entry>& entries, float volume) {
    for (Entry& entry : entries) {
        // The entry is updated along with its source, so the two agree. The sources exist only
        // once Awake has run.
        entry.volume = volume;
        entry.source->SetVolume(volume);
    }
}

}  // namespace

void AudioManager::Fields(FieldList& fields) {
    fields.Add("sounds", sounds);
    fields.Add("musics", musics);
}

void AudioManager::Awake() {
    // Interface sounds play once, and music repeats.
    CreateSources(sounds, Obj(), "sound_", false);
    CreateSources(musics, Obj(), "music_", true);
}

void AudioManager::PlaySound(MenuSoundIndex index) {
    const auto sound = std::ranges::find(sounds, index, &MenuSound::soundIndex);
    // Each entry has its own source, so different sounds can overlap.
    if (sound != sounds.end()) sound->source->Play();
}

void AudioManager::PlayMusic(MusicIndex index) {
    if (index == currentMusic) return;
    // Must come before the assignment, because StopMusic finds the playing source through the old
    // index.
    StopMusic();
    currentMusic = index;
    // If the new index has no entry, the old music has still been stopped and silence follows.
    if (const Ref<SoundSource> source = CurrentMusicSource()) source->Play();
}

void AudioManager::StopMusic() {
    if (const Ref<SoundSource> source = CurrentMusicSource()) source->Stop();
}

void AudioManager::PauseMusic() {
    if (const Ref<SoundSource> source = CurrentMusicSource()) source->SetPaused(true);
}

void AudioManager::UnPauseMusic() {
    if (const Ref<SoundSource> source = CurrentMusicSource()) source->SetPaused(false);
}

void AudioManager::GetVolumeSound(float value) { SetVolumes(sounds, value); }

void AudioManager::GetVolumeMusic(float value) { SetVolumes(musics, value); }

Ref<SoundSource> AudioManager::CurrentMusicSource() const {
    const auto music = std::ranges::find(musics, currentMusic, &Music::musicIndex);
    // Null when no entry matches, which each caller tests.
    return music != musics.end() ? music->source : nullptr;
}
