// The files that ship, as the asset build lists them with their sizes and, for those read as text, the fingerprints
// of their bytes. Checked at the start, a file that is missing, cut or changed is caught before the first screen, by
// its own name, not when the player first comes to it or through another file that uses it.
#pragma once

#include <filesystem>
#include <vector>

// The list's name among the built assets.
inline constexpr const char* ShippedList = "shipped.json";

// Checks every listed file, in the first of `folders` that holds it, against its listed size and fingerprint. Throws
// ContentError naming those that are missing or changed, or the list itself when it is missing, damaged, lists no
// file or lacks a fingerprint that belongs in it.
void CheckShippedFiles(const std::vector<std::filesystem::path>& folders);

// `AssetFolders(first)`, once the shipped content has passed the check above.
std::vector<std::filesystem::path> CheckedAssetFolders(std::vector<std::filesystem::path> first);
