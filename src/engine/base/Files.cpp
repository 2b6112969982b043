/*
 * Reads and writes whole files through the file system, reporting errors as an empty optional or
 * false. Replace writes and syncs a temporary file first and then renames it over the target, so
 * the old content stands until the new is complete.
 */
#include "engine/base/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>

namespace fs = std::filesystem;

std::optional<std::string> Files::Read(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return {};
    std::string bytes(size, '\0');
    // A file that has shrunk since its size was taken fails here instead of giving padded bytes.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return {};
    return bytes;
}

bool Files::WriteAndSync(const fs::path& file, std::string_view bytes) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) return false;
    // One write may take just part of the bytes, so the rest is offered again; an interrupted call
    // is retried.
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) break;
        if (written > 0) bytes.remove_prefix(written);
    }
    const bool synced = bytes.empty() && fsync(descriptor) == 0;
    // Close comes first in the condition so that it runs even when the sync failed.
    return close(descriptor) == 0 && synced;
}

bool Files::Rename(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) return false;
    // Not every file system can sync a folder; the rename stands either way.
    if (const int folder = open(to.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return true;
}

bool Files::Replace(const fs::path& file, std::string_view bytes) {
    // Lies beside the target, as a rename cannot cross file systems.
    const fs::path temporary = fs::path(file) += ".tmp";
    return WriteAndSync(temporary, bytes) && Rename(temporary, file);
}

fs::path Files::SetAsideName(const fs::path& file) {
    fs::path kept = fs::path(file) += ".unreadable";
    std::error_code ignored;
    for (int number = 2; fs::exists(kept, ignored); ++number)
        kept = fs::path(file) += ".unreadable" + std::to_string(number);
    return kept;
}
