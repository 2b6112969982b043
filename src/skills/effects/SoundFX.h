// Gives an effect a sound, at the player's sound volume. The sound plays out even if the effect goes first.
#pragma once

#include "engine/sound/SoundSource.h"

class SoundFX : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnEnable() override;

    SoundClip clip;
    float volume = 1;
    float pitch = 1;
    // In seconds.
    float delay = 0;

private:
    void Play() const;
};
