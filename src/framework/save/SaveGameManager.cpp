#include "framework/save/SaveGameManager.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "framework/core/Utility.h"
#include "framework/save/SerializableDictionary.h"

namespace fs = std::filesystem;

namespace {

std::string BackupName(const std::string& fileName) { return "_" + fileName; }

fs::path PathOf(const std::string& fileName) { return Utility::GetSavePath() / fileName; }

bool Exists(const std::string& fileName) {
    std::error_code ignored;
    return fs::exists(PathOf(fileName), ignored);
}

void Scramble(std::string& data, const std::string& key) {
    for (size_t i = 0; i < data.size() && !key.empty(); ++i) data[i] ^= key[i % key.size()];
}

}  // namespace

bool SaveDisk::WriteAndSync(const fs::path& file, std::string_view bytes) { return Files::WriteAndSync(file, bytes); }

bool SaveDisk::Rename(const fs::path& from, const fs::path& to) { return Files::Rename(from, to); }

// Each holder's record as JSON text, by the holder's name.
struct SaveGameManager::LoadGameDictionary : SerializableDictionary<std::string> {};

void SaveGameManager::Registry::Add(const std::string& name, ISaveData& data) {
    if (const auto known = std::ranges::find(holders, name, &Holder::name); known != holders.end())
        known->data = &data;
    else
        holders.push_back({name, &data});
}

bool SaveGameManager::Registry::NeedsSaving() const {
    return loaded && std::ranges::any_of(holders, [](const Holder& holder) { return holder.data->DataChanged; });
}

std::vector<SaveGameManager::Registry*> SaveGameManager::Select(bool mandatory, bool optional) {
    std::vector<Registry*> selected;
    if (mandatory) selected.push_back(&mMandatory);
    if (optional) selected.push_back(&mOptional);
    return selected;
}

Json SaveGameManager::Records() const {
    Json records = Json::Object();
    for (const Registry* registry : {&mMandatory, &mOptional}) {
        if (!registry->loaded) continue;
        for (const auto& [name, data] : registry->holders) records.Set(name, data->GetData());
    }
    return records;
}

bool SaveGameManager::Save(bool mandatory, bool optional, bool hasBackup) {
    bool written = false;
    bool failed = false;
    for (const Registry* registry : Select(mandatory, optional))
        if (registry->NeedsSaving()) (Write(*registry, hasBackup) ? written : failed) = true;
    return written && !failed;
}

bool SaveGameManager::Write(const Registry& registry, bool hasBackup) {
    LoadGameDictionary container;
    for (const auto& [name, data] : registry.holders) container[name] = data->GetData().Dump();
    if (!SaveToFile(registry.fileName, ToJson(container).Dump(), hasBackup)) return false;
    for (const Holder& holder : registry.holders) holder.data->DataChanged = false;
    return true;
}

bool SaveGameManager::SaveToFile(const std::string& fileName, std::string data, bool hasBackup) {
    const auto fail = [&fileName](std::string_view step) {
        Log::Error("Could not save {}: {} failed", fileName, step);
        return false;
    };
    SimpleEncrypt(data);
    // Without the key on the disk, the next start might not be able to read what is written here.
    if (!Preferences::Save()) return fail("storing the device identifier");
    std::erase_if(mUnreadable, [this](const std::string& name) { return SetAside(name); });
    if (!mUnreadable.empty()) return fail("moving an unreadable save away");

    const fs::path temporary = PathOf(fileName + ".tmp");
    if (!mDisk->WriteAndSync(temporary, data)) return fail("writing");
    if (hasBackup && Exists(fileName) && !mDisk->Rename(PathOf(fileName), PathOf(BackupName(fileName))))
        return fail("making the backup");
    return mDisk->Rename(temporary, PathOf(fileName)) || fail("replacing the file");
}

void SaveGameManager::Load(bool mandatory, bool optional, bool notification) {
    const std::vector<Registry*> registries = Select(mandatory, optional);
    for (Registry* registry : registries) Read(*registry);
    if (!notification) return;
    for (const Registry* registry : registries)
        for (const Holder& holder : registry->holders) holder.data->OnAllDataLoaded();
}

void SaveGameManager::Read(Registry& registry) {
    std::optional<LoadGameDictionary> container = ReadContainer(registry, registry.fileName);
    if (!container) container = ReadContainer(registry, BackupName(registry.fileName));
    if (!container) container.emplace();
    for (const auto& [name, data] : registry.holders) data->SetData((*container)[name]);
    registry.loaded = true;
}

std::optional<SaveGameManager::LoadGameDictionary> SaveGameManager::ReadContainer(Registry& registry,
                                                                                  const std::string& fileName) {
    if (!Exists(fileName)) return {};
    // The stored key began as the device's identifier, which still opens the save when the preferences are damaged.
    for (const std::string& key : {Utility::GetUDID(), GetPlatform().device.Info().identifier}) {
        try {
            std::string text = Files::Read(PathOf(fileName)).value_or("");
            Scramble(text, key);
            const Json json = Json::Parse(text);
            if (!json.Find("_keys") || !json.Find("_values")) continue;
            LoadGameDictionary container;
            FromJson(json, container);
            for (const auto& [name, data] : registry.holders) data->CheckData(container[name]);
            return container;
        } catch (const std::exception&) {
            // The parser's message would quote scrambled bytes, which give the key away.
        }
    }
    Log::Error("The save file {} is unreadable", fileName);
    if (!SetAside(fileName)) mUnreadable.push_back(fileName);
    return {};
}

// Keeps an unreadable file for whoever may recover it, out of the way of later saves.
bool SaveGameManager::SetAside(const std::string& fileName) {
    if (!Exists(fileName)) return true;
    std::string kept = fileName + ".unreadable";
    for (int number = 2; Exists(kept); ++number) kept = fmt::format("{}.unreadable{}", fileName, number);
    if (!mDisk->Rename(PathOf(fileName), PathOf(kept))) return false;
    Log::Warning("Kept {} as {}", fileName, kept);
    return true;
}

std::optional<std::string> SaveGameManager::LoadFromFile(const std::string& fileName) {
    const std::string source = Exists(fileName) ? fileName : BackupName(fileName);
    std::optional<std::string> data = Files::Read(PathOf(source));
    if (data)
        SimpleEncrypt(*data);
    else if (Exists(source))
        Log::Error("Could not read {}", source);
    return data;
}

void SaveGameManager::SimpleEncrypt(std::string& data) { Scramble(data, Utility::GetUDID()); }
