// Where the game's content and the player's data lie on this machine.
#pragma once

#include <filesystem>
#include <vector>

// `first`, and then the installed content if the program is installed, else that of its source and build trees.
std::vector<std::filesystem::path> AssetFolders(std::vector<std::filesystem::path> first = {});

// Makes the folder if need be; an empty path means the user's standard one. Throws std::runtime_error.
std::filesystem::path PrepareDataFolder(std::filesystem::path folder);
