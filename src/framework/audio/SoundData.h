// The entries of the sound tables: a clip under its index, with the way it is played.
#pragma once

#include "engine/sound/SoundSource.h"
#include "framework/audio/SoundIndex.h"

inline namespace Corvane {

struct ClipSettings {
    void Fields(FieldList& fields);
    void ApplyTo(SoundSource& source) const;

    SoundClip clip;
    float volume = 0.7f;
    float pitch = 1;
};

struct MenuSound : ClipSettings {
    void Fields(FieldList& fields);

    MenuSoundIndex soundIndex = MenuSoundIndex::None;
    Ref<SoundSource> source;
};

struct Music : ClipSettings {
    Music() { volume = 1; }
    void Fields(FieldList& fields);

    MusicIndex musicIndex = MusicIndex::None;
    Ref<SoundSource> source;
};

// One of a fighter's sounds. It plays at the player's sound volume.
struct SoundData : ClipSettings {
    void Fields(FieldList& fields);

    SoundIndex soundIndex = SoundIndex::None;
    bool isLoop = false;
};

}  // namespace Corvane
