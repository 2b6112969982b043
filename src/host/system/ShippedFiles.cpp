#include "host/system/ShippedFiles.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "engine/assets/Fields.h"
#include "engine/base/Crc32.h"
#include "engine/base/Files.h"
#include "host/system/StandardFolders.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* Reinstall = ContentError::Advice;
// Named in the box that ends the game; more would only make it long.
constexpr size_t MostNamed = 8;

// What the list holds of a file.
struct Listed {
    uintmax_t size = 0;
    // Of the files read as text; pictures, fonts and sounds have none.
    std::optional<std::string> crc32;
};

ContentError DamagedList() { return ContentError(fmt::format("{} is damaged: {}", ShippedList, Reinstall)); }

bool IsFingerprinted(std::string_view file) { return file.ends_with(INKFIST_FINGERPRINTED); }

// Eight lower-case hexadecimal digits, as the asset build writes them.
std::string Fingerprint(std::string_view bytes) { return fmt::format("{:08x}", Crc32(bytes)); }

bool IsFingerprint(const Json& value) {
    const auto digit = [](char letter) { return (letter >= '0' && letter <= '9') || (letter >= 'a' && letter <= 'f'); };
    return value.IsString() && value.AsString().size() == 8 && std::ranges::all_of(value.AsString(), digit);
}

// Throws when the entry is not what the asset build writes for such a file.
Listed Entry(const std::string& file, const Json& value) {
    const Json* size = value.IsObject() ? value.Find("size") : nullptr;
    if (!size || !size->IsInteger() || size->AsInt64() < 0) throw DamagedList();
    Listed listed{.size = uintmax_t(size->AsInt64())};
    if (!IsFingerprinted(file)) return listed;
    const Json* crc32 = value.Find("crc32");
    if (!crc32 || !IsFingerprint(*crc32)) throw DamagedList();
    listed.crc32 = crc32->AsString();
    return listed;
}

// The list in the first folder that holds one. A list that is damaged, lists nothing, or lacks a fingerprint that
// belongs in it is refused, so that it can never leave a file unchecked.
std::vector<std::pair<std::string, Listed>> ReadList(const std::vector<fs::path>& folders) {
    for (const fs::path& folder : folders) {
        const std::optional<std::string> text = Files::Read(folder / ShippedList);
        if (!text) continue;
        const std::optional<Json> list = Json::TryParse(*text);
        if (!list || !list->IsObject() || list->Members().empty()) throw DamagedList();
        std::vector<std::pair<std::string, Listed>> entries;
        entries.reserve(list->Members().size());
        for (const auto& [file, value] : list->Members()) entries.emplace_back(file, Entry(file, value));
        return entries;
    }
    throw ContentError(fmt::format("{} is missing: {}", ShippedList, Reinstall));
}

// A content folder, open while the check runs, so that each file is found from it without walking its whole path.
class Folder {
public:
    explicit Folder(const fs::path& path) : mDescriptor(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    Folder(Folder&& other) noexcept : mDescriptor(std::exchange(other.mDescriptor, -1)) {}
    ~Folder() {
        if (mDescriptor >= 0) close(mDescriptor);
    }

    // None when the folder holds no such file.
    std::optional<uintmax_t> Size(const std::string& file) const {
        struct stat status {};
        if (fstatat(mDescriptor, file.c_str(), &status, 0) != 0) return {};
        return uintmax_t(status.st_size);
    }
    // False when the file cannot be opened; else `bytes` holds it, or its first `most` bytes.
    bool Read(const std::string& file, size_t most, std::string& bytes) const {
        const int descriptor = openat(mDescriptor, file.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) return false;
        bytes.resize(most);
        size_t done = 0;
        while (done < most) {
            const ssize_t got = read(descriptor, bytes.data() + done, most - done);
            if (got > 0)
                done += size_t(got);
            else if (got == 0 || errno != EINTR)
                break;
        }
        close(descriptor);
        bytes.resize(done);
        return true;
    }

private:
    int mDescriptor;
};

enum class Found { Whole, Missing, Changed };

// Judges the file in the first folder that holds it, the one that the game would load. `bytes` is room to read it in,
// kept from one file to the next.
Found Judge(const std::vector<Folder>& folders, const std::string& file, const Listed& listed, std::string& bytes) {
    for (const Folder& folder : folders) {
        const std::optional<uintmax_t> size = folder.Size(file);
        if (!size) continue;
        if (*size != listed.size) return Found::Changed;
        if (!listed.crc32) return Found::Whole;
        // Read one byte more than listed, to see that it ends there.
        const bool same = folder.Read(file, listed.size + 1, bytes) && bytes.size() == listed.size &&
                          Fingerprint(bytes) == *listed.crc32;
        return same ? Found::Whole : Found::Changed;
    }
    return Found::Missing;
}

std::string Named(const std::vector<std::string>& files) {
    const size_t named = std::min(files.size(), MostNamed);
    std::string text = fmt::format("{}", fmt::join(files.begin(), files.begin() + named, ", "));
    if (files.size() > named) text += fmt::format(" and {} more", files.size() - named);
    return text;
}

}  // namespace

void CheckShippedFiles(const std::vector<fs::path>& paths) {
    const std::vector<std::pair<std::string, Listed>> list = ReadList(paths);
    std::vector<Folder> folders;
    for (const fs::path& path : paths) folders.emplace_back(path);
    std::vector<std::string> missing, changed;
    std::string bytes;
    for (const auto& [file, listed] : list) {
        const Found found = Judge(folders, file, listed, bytes);
        if (found == Found::Missing) missing.push_back(file);
        if (found == Found::Changed) changed.push_back(file);
    }
    if (missing.empty() && changed.empty()) return;
    std::string problem = fmt::format("{}.", Reinstall);
    if (!missing.empty()) problem += fmt::format(" Missing: {}.", Named(missing));
    if (!changed.empty()) problem += fmt::format(" Cut or changed: {}.", Named(changed));
    throw ContentError(problem);
}

std::vector<fs::path> CheckedAssetFolders(std::vector<fs::path> first) {
    CheckShippedFiles(AssetFolders());
    return AssetFolders(std::move(first));
}
