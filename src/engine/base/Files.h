// Whole-file reading and writing. Failures are answers, never exceptions.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Files {

std::optional<std::string> Read(const std::filesystem::path& file);
// True once the bytes are on the disk.
bool WriteAndSync(const std::filesystem::path& file, std::string_view bytes);
// True once the new name is on the disk.
bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
// A reader sees the whole old file or the whole new one, whenever the process dies.
bool Replace(const std::filesystem::path& file, std::string_view bytes);
// The first free name of FILE.unreadable, FILE.unreadable2 and so on, under which a damaged file is kept.
std::filesystem::path SetAsideName(const std::filesystem::path& file);

}  // namespace Files
