/*
 * Locates the shipped content through paths set at build time, and gives tests temporary folders
 * of their own.
 */
#include "support/Folders.h"

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

std::vector<fs::path> ShippedAssetFolders() { return {INKFIST_ASSETS, INKFIST_BUILT_ASSETS}; }

TempFolder::TempFolder() {
    std::string pattern = fs::temp_directory_path() / "inkfist-test-XXXXXX";
    // mkdtemp overwrites the X's in place, so afterwards the pattern is the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    mPath = pattern;
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports failure without throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(mPath, ignored);
}

void TempFolder::Write(const fs::path& file, std::string_view text) const {
    fs::create_directories((mPath / file).parent_path());
    std::ofstream(mPath / file, std::ios::binary) << text;
}
