// Where the game's content and the player's data lie on this machine.
#pragma once

#include <filesystem>
#include <vector>

// `first`, and then the installed content if the program is installed, else that of its source and build trees.
std::vector<std::filesystem::path> AssetFolders(std::vector<std::filesystem::path> first = {});

// The folder of the player's data, made if need be and held by this copy of the game until it ends: two copies
// writing one save would each lose what the other kept. The hold is the system's lock on the folder itself, which
// writes nothing and which a crash releases.
class DataFolder {
public:
    // An empty path means the user's standard folder. Throws std::runtime_error, with one line for the player,
    // also when another copy of the game holds the folder.
    explicit DataFolder(std::filesystem::path folder);
    DataFolder(const DataFolder&) = delete;
    ~DataFolder();

    const std::filesystem::path& Path() const { return mPath; }

private:
    std::filesystem::path mPath;
    int mLock = -1;
};
