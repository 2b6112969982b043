// The packs of fighters that the store and the main menu show, in their order.
#pragma once

#include <array>

#include "data/packs/GameIAP.h"

inline constexpr std::array NormalPacks{
    GameIAP::STARTER_Pack, GameIAP::REVENGER_Pack, GameIAP::CIVIL_Pack,  GameIAP::UNIVERSE_Pack, GameIAP::ENDGAME_Pack,
    GameIAP::THUNDER_Pack, GameIAP::COMMON_Pack,   GameIAP::GOLDEN_Pack, GameIAP::SUPER_Pack,    GameIAP::DC_Pack};
