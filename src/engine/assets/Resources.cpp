/*
 * Finds content files by resource path, parses them and builds templates from them, keeping the
 * results in one cache per run. LoadTemplate answers from the cache or else composes the JSON,
 * builds the tree and stores it with the pictures noted on the way. A later hit notes those
 * pictures again, so a cached load reports what the first one did. AsContent wraps the loading and
 * turns a failure into damage of the file at the path, if that file exists.
 */
#include "engine/assets/Resources.h"

#include <mutex>
#include <set>

#include "engine/assets/NamedPictures.h"
#include "engine/base/Files.h"
#include "engine/base/RunLocal.h"
#include "engine/platform/Platform.h"

namespace {

struct LoadedTemplate {
    Template content;
    std::vector<Sprite> pictures;
};

struct Cache {
    std::map<std::string, Json, std::less<>> files;
    std::map<std::string, LoadedTemplate, std::less<>> templates;
    std::set<std::string> loading;
    // Keyed by type as well as path, so one file shared as two types has two values.
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<const void>> shared;
};

RunLocal<Cache> sCache;

// The names that parsed files carry. They live for the process, as a value read in one run may be seen after it.
const std::string* Interned(const std::string& name) {
    static std::mutex guard;
    static std::set<std::string, std::less<>> names;
    const std::lock_guard lock(guard);
    // Nodes of a std::set stay put, so the pointer holds as more names come in.
    return &*names.insert(name).first;
}

Json ParseContent(std::string_view text, const std::string& place) {
    try {
        return Json::Parse(text, Json::Comments::Allow);
    } catch (const JsonError& error) {
        throw AssetError(place + ": " + error.what());
    }
}

// Marks a template as being loaded, which catches one that names itself.
class Loading {
public:
    explicit Loading(const std::string& path) : mPath(path) {
        // If A names B and B names A, the second insert of A fails here. The outer mark stays
        // until its own Loading ends.
        if (!sCache->loading.insert(path).second) throw AssetError(path + ".json: the template contains itself");
    }
    Loading(const Loading&) = delete;
    ~Loading() { sCache->loading.erase(mPath); }

private:
    std::string mPath;
};

}  // namespace

bool Resources::Exists(std::string_view path) { return Locate(std::string(path) + ".json").has_value(); }

std::optional<std::filesystem::path> Resources::Locate(std::string_view file) {
    std::error_code error;
    // Folders are tried in order, so an earlier one hides the same file in a later one.
    for (const std::filesystem::path& folder : GetPlatform().assetFolders)
        if (is_regular_file(folder / file, error)) return folder / file;
    return {};
}

const Json& Resources::ReadJson(const std::string& path) {
    if (const auto cached = sCache->files.find(path); cached != sCache->files.end()) return cached->second;
    const std::string name = path + ".json";
    const std::optional<std::filesystem::path> file = Locate(name);
    const std::optional<std::string> text = file ? Files::Read(*file) : std::nullopt;
    if (!text) throw AssetError(name + ": there is no such asset");
    Json json;
    try {
        json = ParseContent(*text, name);
    } catch (const AssetError& error) {
        throw ContentError::Damaged(name, error.what());
    }
    // Set before caching, so that copies taken from the cached value carry the file name too.
    json.SetSource(Interned(name));
    return sCache->files.emplace(path, std::move(json)).first->second;
}

Template Resources::LoadTemplate(std::string_view path) {
    NamedPictures named;
    if (const auto cached = sCache->templates.find(path); cached != sCache->templates.end()) {
        for (const Sprite& picture : cached->second.pictures) NamedPictures::Note(picture);
        return cached->second.content;
    }
    const std::string key(path);
    const Loading loading(key);
    std::optional<Template> loaded;
    // Without a slash, rfind gives npos and adding 1 wraps to 0. So "UI/MainMenu" names its root
    // "MainMenu" and "Player" stays whole.
    AsContent(path,
              [&] { loaded.emplace(ComposeAsset(key), ReadContext(key + ".json"), path.substr(path.rfind('/') + 1)); });
    // Reached after a successful build; a failed one leaves nothing cached.
    sCache->templates[key] = {*loaded, named.Collected()};
    return *loaded;
}

void Resources::NamePicturesAgain(std::string_view path) {
    const NamedPictures named;
    if (const auto cached = sCache->templates.find(path); cached != sCache->templates.end())
        for (const Sprite& picture : cached->second.pictures) NamedPictures::Note(picture);
}

Template Resources::ParseTemplate(std::string_view text) {
    const std::string place = "(text)";
    return Template(ComposeJson(ParseContent(text, place), place), ReadContext(place), "Object");
}

void Resources::AsContent(std::string_view path, const std::function<void()>& load) {
    try {
        load();
    } catch (const AssetError& error) {
        // A path without a file keeps its plain AssetError.
        if (!Exists(path)) throw;
        throw ContentError::Damaged(std::string(path) + ".json", error.what());
    }
}

std::shared_ptr<const void>& Resources::SharedSlot(std::string_view path, std::type_index type) {
    // The first request makes an empty slot. If the load then throws, it stays empty and the next
    // Share tries again.
    return sCache->shared[{std::string(path), type}];
}
