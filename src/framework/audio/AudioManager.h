// Plays the interface's sounds and the music for the whole run. An index without an entry plays nothing.
#pragma once

#include "framework/audio/SoundData.h"
#include "framework/core/Singleton.h"

inline namespace Corvane {

class AudioManager : public SingletonMono<AudioManager> {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;

    void PlaySound(MenuSoundIndex index);
    // The current music is not restarted.
    void PlayMusic(MusicIndex index);
    // These three leave `currentMusic` as it is.
    void StopMusic();
    void PauseMusic();
    void UnPauseMusic();

    // Both set the volume of every entry of their table, from 0 to 1.
    void GetVolumeSound(float value);
    void GetVolumeMusic(float value);

    std::vector<MenuSound> sounds;
    std::vector<Music> musics;
    MusicIndex currentMusic = MusicIndex::None;

private:
    Ref<SoundSource> CurrentMusicSource() const;
};

}  // namespace Corvane
