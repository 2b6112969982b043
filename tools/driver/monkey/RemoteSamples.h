// Remote configurations such as a server might really send.
#pragma once

#include "driver/monkey/Dice.h"
#include "engine/base/Json.h"

// Each key that the game reads is there by that chance, with a sound value.
Json DrawRemoteValues(Dice& dice, float chance);
