// The folders that tests read and write.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

// The shipped content, and what the asset build made of it.
std::vector<std::filesystem::path> ShippedAssetFolders();

// A new, empty folder that is removed with this object.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return mPath; }
    // Also makes the folders on the way.
    void Write(const std::filesystem::path& file, std::string_view text) const;

private:
    std::filesystem::path mPath;
};
