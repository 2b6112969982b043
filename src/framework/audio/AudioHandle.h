// Plays one fighter's sounds at the player's sound volume. An id that the fighter has no record for is ignored.
#pragma once

#include "engine/base/RunLocal.h"
#include "framework/audio/SoundData.h"

inline namespace Corvane {

struct Sound {
    SoundData soundData;
    Ref<SoundSource> source;
};

class AudioHandle : public Component {
public:
    // The game sets this to read the player's setting, from 0 to 1.
    static inline RunLocal<std::function<float()>> PlayerVolume{[] { return 1.0f; }};

    void OnDestroy() override;

    // The sources stand apart in the active scene, so a sound plays on while its fighter is hidden.
    void InitAudio(const std::vector<SoundData>& list);
    // Gives each sound the record at its position.
    void LoadAudio(const std::vector<SoundData>& list);

    void PlaySound(SoundIndex id);
    void StopSound(SoundIndex id);
    void StopSoundSmooth(SoundIndex id);
    void PauseSound() { SetPaused(true); }
    void ResumeSound() { SetPaused(false); }

    std::vector<Sound> sounds;
    // While set, nothing is played, stopped or paused.
    bool isMute = false;

private:
    Sound* FindAudible(SoundIndex id);
    void SetPaused(bool paused);
};

}  // namespace Corvane
