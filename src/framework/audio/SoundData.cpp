/*
 * Lists the serialized fields of the sound tables and copies the shared clip settings to a source.
 */
#include "framework/audio/SoundData.h"

#include "engine/assets/Fields.h"

void ClipSettings::Fields(FieldList& fields) {
    fields.Add("clip", clip);
    fields.Add("volume", volume);
    fields.Add("pitch", pitch);
}

// The loop flag is not part of this; whoever creates or binds the source sets it.
void ClipSettings::ApplyTo(SoundSource& source) const {
    source.clip = clip;
    source.SetVolume(volume);
    source.SetPitch(pitch);
}

void MenuSound::Fields(FieldList& fields) {
    fields.Add("soundIndex", soundIndex);
    // This method hides the base's, which must be called by name for the clip, volume and pitch to
    // be listed.
    ClipSettings::Fields(fields);
}

void Music::Fields(FieldList& fields) {
    fields.Add("musicIndex", musicIndex);
    ClipSettings::Fields(fields);
}

void SoundData::Fields(FieldList& fields) {
    fields.Add("soundIndex", soundIndex);
    ClipSettings::Fields(fields);
    fields.Add("isLoop", isLoop);
}
