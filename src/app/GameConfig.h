// Where a battle finds its content.
#pragma once

namespace GameConfig {

inline constexpr int MAX_ATK_COMBO = 4;
inline constexpr const char* PLAYER_PREFAB_PATH = "Characters/PLAYER";
inline constexpr const char* NPC_PREFAB_PATH = "Characters/NPC";
// Format texts for a level asset's name and an arena's.
inline constexpr const char* FIGHTER_CONFIG_PATH = "CharacterInfo/{0}";
inline constexpr const char* MAP_PATH = "Map/{0}";

}  // namespace GameConfig
