#include "host/system/ShippedFiles.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/base/Files.h"
#include "host/system/StandardFolders.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* Reinstall = ContentError::Advice;
// Named in the box that ends the game; more would only make it long.
constexpr size_t MostNamed = 8;

// The size of the file in the first folder that holds it; none when none does.
std::optional<uintmax_t> SizeOf(const std::vector<fs::path>& folders, const std::string& file) {
    for (const fs::path& folder : folders) {
        std::error_code error;
        const uintmax_t size = file_size(folder / file, error);
        if (!error) return size;
    }
    return {};
}

Json ReadList(const std::vector<fs::path>& folders) {
    for (const fs::path& folder : folders) {
        const std::optional<std::string> text = Files::Read(folder / ShippedList);
        if (!text) continue;
        const std::optional<Json> list = Json::TryParse(*text);
        if (!list || !list->IsObject()) throw ContentError(fmt::format("{} is damaged: {}", ShippedList, Reinstall));
        return *list;
    }
    throw ContentError(fmt::format("{} is missing: {}", ShippedList, Reinstall));
}

std::string Named(const std::vector<std::string>& files) {
    const size_t named = std::min(files.size(), MostNamed);
    std::string text = fmt::format("{}", fmt::join(files.begin(), files.begin() + named, ", "));
    if (files.size() > named) text += fmt::format(" and {} more", files.size() - named);
    return text;
}

}  // namespace

void CheckShippedFiles(const std::vector<fs::path>& folders) {
    const Json list = ReadList(folders);
    std::vector<std::string> missing, cut;
    for (const auto& [file, size] : list.Members()) {
        const std::optional<uintmax_t> found = SizeOf(folders, file);
        if (!found)
            missing.push_back(file);
        else if (!size.IsInteger() || *found != uintmax_t(size.AsInt64()))
            cut.push_back(file);
    }
    if (missing.empty() && cut.empty()) return;
    std::string problem = fmt::format("{}.", Reinstall);
    if (!missing.empty()) problem += fmt::format(" Missing: {}.", Named(missing));
    if (!cut.empty()) problem += fmt::format(" Cut or changed: {}.", Named(cut));
    throw ContentError(problem);
}

std::vector<fs::path> CheckedAssetFolders(std::vector<fs::path> first) {
    CheckShippedFiles(AssetFolders());
    return AssetFolders(std::move(first));
}
