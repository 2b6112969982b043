// The files that ship, as the asset build lists them with their sizes. Checked at the start, a file that is missing
// or cut is caught before the first screen, not when the player first comes to it.
#pragma once

#include <filesystem>
#include <vector>

// The list's name among the built assets.
inline constexpr const char* ShippedList = "shipped.json";

// Checks every listed file, in the first of `folders` that holds it, against its listed size. Throws ContentError
// naming those that are missing or of another size, or the list itself when it is missing or damaged.
void CheckShippedFiles(const std::vector<std::filesystem::path>& folders);

// `AssetFolders(first)`, once the shipped content has passed the check above.
std::vector<std::filesystem::path> CheckedAssetFolders(std::vector<std::filesystem::path> first);
