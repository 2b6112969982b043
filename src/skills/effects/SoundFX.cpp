/*
 * Starts a clip some time after each enabling, straight through the platform's audio.
 */
#include "skills/effects/SoundFX.h"

#include "engine/assets/Fields.h"
#include "engine/platform/Platform.h"
#include "framework/audio/AudioHandle.h"

REGISTER_COMPONENT(SoundFX);

void SoundFX::Fields(FieldList& fields) {
    fields.Add("clip", clip);
    fields.Add("volume", volume);
    fields.Add("pitch", pitch);
    fields.Add("delay", delay);
}

void SoundFX::OnEnable() {
    After(delay, [this] { Play(); });
}

void SoundFX::Play() const {
    // Read when the sound is due, so a volume changed during the delay counts. At 0 nothing is
    // played.
    const float loudness = volume * (*AudioHandle::PlayerVolume)();
    if (clip && loudness > 0) GetPlatform().audio.Play(clip.file, loudness, pitch, false);
}
