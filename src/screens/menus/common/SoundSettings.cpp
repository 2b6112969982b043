/*
 * Connects three controls to the player's record. A slider's change goes to the record and from
 * there to the AudioManager, while KeepSettings waits for the release. The vibration switch is a
 * button with a slider as its picture, so a press changes the record first and the knob then moves
 * to match it.
 */
#include "screens/menus/common/SoundSettings.h"

#include "battle/Haptics.h"
#include "data/player/GameData.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Slider.h"
#include "engine/ui/WidgetTweens.h"
#include "framework/audio/AudioManager.h"
#include "screens/menus/common/MenuButtons.h"

REGISTER_COMPONENT(SoundSettings);

namespace {

// Slider values for the knob: on is the lower end, off is 0.5.
constexpr float KnobOn = 0, KnobOff = 0.5f;
constexpr float KnobSeconds = 0.25f;
constexpr float PulseGapSeconds = 0.1f;

float KnobPosition() { return GameData::I().GetVibrationStatus() ? KnobOn : KnobOff; }

void ChangeSound(float volume) {
    GameData::I().SetSoundStatus(volume);
    // The volume is read back from the record, so what is heard is what was stored.
    AudioManager::I().GetVolumeSound(GameData::I().GetSoundStatus());
}

void ChangeMusic(float volume) {
    GameData::I().SetMusicStatus(volume);
    AudioManager::I().GetVolumeMusic(GameData::I().GetMusicStatus());
}

}  // namespace

void SoundSettings::Fields(FieldList& fields) {
    fields.Add("SoundSlider", SoundSlider);
    fields.Add("MusicSlider", MusicSlider);
    fields.Add("VabrationSlider", VabrationSlider);
    fields.Add("VabrationButton", VabrationButton);
}

void SoundSettings::Awake() {
    BindButton(VabrationButton, this, &SoundSettings::ChangeVibration);
    SoundSlider->onValueChanged.Subscribe(this, ChangeSound);
    MusicSlider->onValueChanged.Subscribe(this, ChangeMusic);
    // A drag changes the volume every frame; it is written once the finger lifts.
    const auto keep = [] { GameData::I().KeepSettings(); };
    SoundSlider->onReleased.Subscribe(this, keep);
    MusicSlider->onReleased.Subscribe(this, keep);
}

// The controls are set again at each showing, so they pick up changes made elsewhere in the
// meantime.
void SoundSettings::OnEnable() {
    SoundSlider->SetValue(GameData::I().GetSoundStatus());
    MusicSlider->SetValue(GameData::I().GetMusicStatus());
    VabrationSlider->SetValue(KnobPosition());
}

void SoundSettings::ChangeVibration() {
    const bool on = !GameData::I().GetVibrationStatus();
    GameData::I().SetVibrationStatus(on);
    GameData::I().KeepSettings();
    if (on) {
        // Switching on answers with two light pulses 0.1 seconds apart; switching off stays still.
        // The delay is unscaled so that the second pulse also comes while game time is stopped.
        VibrateLightly();
        Tween::DelayedCall(this, PulseGapSeconds, VibrateLightly).SetUnscaled();
    }
    // A second press within the 0.25 seconds would otherwise leave two slides pulling the knob in
    // opposite directions. KnobPosition reads the record, which already holds the new state.
    Tween::KillAll(*VabrationSlider);
    WidgetTween::Slide(*VabrationSlider, KnobPosition(), KnobSeconds).SetEase(Ease::InOutQuad).SetUnscaled();
}
