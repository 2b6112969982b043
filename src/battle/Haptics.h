// The light pulse that a player feels, unless they have switched vibration off.
#pragma once

void VibrateLightly();
