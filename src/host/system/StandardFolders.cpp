/*
 * Finds the content folders through SDL's base path, and opens and locks the folder for saved
 * data. The descriptor opened in the constructor carries the lock, so it stays open for the
 * object's whole life.
 */
#include "host/system/StandardFolders.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

fs::path TakePath(char* text) {
    // SDL returns null when it has no path; that becomes an empty path, which callers can test.
    const fs::path path = text ? text : "";
    SDL_free(text);
    return path;
}

}  // namespace

std::vector<fs::path> AssetFolders(std::vector<fs::path> first) {
    const fs::path installed = (TakePath(SDL_GetBasePath()) / "../share/inkfist").lexically_normal();
    // The overload with an error code makes an unreadable folder count as not installed instead of
    // throwing.
    if (std::error_code error; exists(installed / "pictures.json", error))
        first.push_back(installed);
    else
        first.insert(first.end(), {INKFIST_ASSETS, INKFIST_BUILT_ASSETS});
    return first;
}

DataFolder::DataFolder(fs::path folder) : mPath(std::move(folder)) {
    if (mPath.empty()) mPath = TakePath(SDL_GetPrefPath("", "inkfist"));
    if (mPath.empty()) throw std::runtime_error("there is no folder for the saved game; name one with --data-dir");
    std::error_code error;
    create_directories(mPath, error);
    // Skipped when the folder could not be made, so mLock stays -1 and both failures reach the
    // throw below.
    if (!error) mLock = open(mPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (mLock < 0)
        throw std::runtime_error("cannot use " + mPath.string() +
                                 " for the saved game: " + (error ? error.message() : std::strerror(errno)));
    // A file system that has no locks leaves the folder unheld, as it always was.
    if (flock(mLock, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    // A constructor that throws never runs its destructor, so the descriptor is closed here.
    close(mLock);
    throw std::runtime_error("the game is already running with its data in " + mPath.string() +
                             ": close it first, or give this copy another --data-dir");
}

DataFolder::~DataFolder() { close(mLock); }
