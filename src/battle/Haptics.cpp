/*
 * Sends the device a short, weak pulse if the player's vibration setting allows it at that moment.
 */
#include "battle/Haptics.h"

#include "data/player/GameData.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"

void VibrateLightly() {
    constexpr float Strength = 0.3f;
    constexpr float PulseSeconds = 0.04f;
    if (GameData::I().GetVibrationStatus()) GetPlatform().device.Vibrate(Strength, PulseSeconds);
}
