#include "host/system/StandardFolders.h"

#include <SDL.h>

#include <stdexcept>

namespace fs = std::filesystem;

namespace {

fs::path TakePath(char* text) {
    const fs::path path = text ? text : "";
    SDL_free(text);
    return path;
}

}  // namespace

std::vector<fs::path> AssetFolders(std::vector<fs::path> first) {
    const fs::path installed = (TakePath(SDL_GetBasePath()) / "../share/inkfist").lexically_normal();
    if (std::error_code error; exists(installed / "pictures.json", error))
        first.push_back(installed);
    else
        first.insert(first.end(), {INKFIST_ASSETS, INKFIST_BUILT_ASSETS});
    return first;
}

fs::path PrepareDataFolder(fs::path folder) {
    if (folder.empty()) folder = TakePath(SDL_GetPrefPath("", "inkfist"));
    if (folder.empty()) throw std::runtime_error("there is no folder for the saved game; name one with --data-dir");
    std::error_code error;
    create_directories(folder, error);
    if (error) throw std::runtime_error("cannot use " + folder.string() + " for the saved game: " + error.message());
    return folder;
}
