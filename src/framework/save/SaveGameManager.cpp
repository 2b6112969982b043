#include "framework/save/SaveGameManager.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Time.h"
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

// Each holder's record as JSON text, by the holder's name, and a checksum of them all.
struct SaveGameManager::LoadGameDictionary : SerializableDictionary<std::string> {
    void Fields(FieldList& fields) {
        SerializableDictionary::Fields(fields);
        fields.Add("_checksum", checksum);
    }

    // FNV-1a of 32 bits over each name and each record's text, in order, each followed by a zero byte; as eight
    // lower-case hexadecimal digits. Files written before it was kept have none.
    std::string Sum() const {
        uint32_t hash = 2166136261u;
        const auto add = [&hash](std::string_view text) {
            for (const char byte : text) hash = (hash ^ uint8_t(byte)) * 16777619u;
            hash *= 16777619u;  // the zero byte
        };
        for (size_t i = 0; i < keys.size(); ++i) {
            add(keys[i]);
            add(values[i]);
        }
        return fmt::format("{:08x}", hash);
    }

    std::optional<std::string> checksum;
};

// One file of a registry as it was read.
struct SaveGameManager::Copy {
    bool Whole() const { return container && damage.empty(); }

    std::string fileName;
    bool exists = false;
    // When the file holds a container, whole or not.
    std::optional<LoadGameDictionary> container;
    // Why an existing file cannot be loaded as it stands.
    std::string damage;
};

void SaveGameManager::Registry::Add(const std::string& name, ISaveData& data) {
    if (const auto known = std::ranges::find(holders, name, &Holder::name); known != holders.end())
        known->data = &data;
    else
        holders.push_back({name, &data});
}

bool SaveGameManager::Registry::NeedsSaving(bool later) const {
    return loaded && (failed || std::ranges::any_of(holders, [later](const Holder& holder) {
                          return holder.data->DataChanged || (later && holder.data->DataChangedLater);
                      }));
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
    TakeFinishedWrites();
    bool handed = false;
    for (Registry* registry : Select(mandatory, optional))
        if (registry->NeedsSaving(true)) handed |= Write(*registry, hasBackup);
    return handed && !mWriteFailing;
}

bool SaveGameManager::Flush() {
    mWriter.Flush();
    TakeFinishedWrites();
    return !mWriteFailing;
}

bool SaveGameManager::TakeFinishedWrites() {
    const std::vector<SaveWriter::Outcome> outcomes = mWriter.TakeOutcomes();
    for (const SaveWriter::Outcome& outcome : outcomes) {
        const std::string fileName = outcome.file.filename().string();
        for (Registry* registry : {&mMandatory, &mOptional})
            if (registry->fileName == fileName) registry->failed = !outcome.failedStep.empty();
        if (!outcome.failedStep.empty()) Log::Error("Could not save {}: {} failed", fileName, outcome.failedStep);
        SetWriteFailing(!outcome.failedStep.empty());
    }
    return !outcomes.empty();
}

void SaveGameManager::SetWriteFailing(bool failing) {
    if (failing && !mWriteFailing) ++mWriteFailureSpells;
    mWriteFailing = failing;
}

// The records are taken as they are now: a change after this is written by a later save.
bool SaveGameManager::Write(Registry& registry, bool hasBackup) {
    LoadGameDictionary container;
    for (const auto& [name, data] : registry.holders) container[name] = data->GetData().Dump();
    container.checksum = container.Sum();
    const bool handed = SaveToFile(registry.fileName, ToJson(container).Dump(), hasBackup);
    registry.failed = !handed;
    if (!handed) SetWriteFailing(true);
    for (const Holder& holder : registry.holders) holder.data->DataChanged = holder.data->DataChangedLater = false;
    return handed;
}

bool SaveGameManager::SaveToFile(const std::string& fileName, std::string data, bool hasBackup) {
    const auto fail = [&fileName](std::string_view step) {
        Log::Error("Could not save {}: {} failed", fileName, step);
        return false;
    };
    SimpleEncrypt(data);
    // Without the key on the disk, the next start might not be able to read what is written here. The writer
    // starts on these bytes only after this returns, so the key is always there first.
    if (!Preferences::Save()) return fail("storing the device identifier");
    if (!mUnreadable.empty()) {
        // Setting aside renames on this thread, which must not race the writer's steps.
        mWriter.Flush();
        std::erase_if(mUnreadable, [this](const std::string& name) { return SetAside(name).has_value(); });
    }
    if (!mUnreadable.empty()) return fail("moving an unreadable save away");
    mWriter.Put({.file = PathOf(fileName),
                 .backup = hasBackup ? PathOf(BackupName(fileName)) : fs::path(),
                 .bytes = std::move(data)});
    return true;
}

void SaveGameManager::Load(bool mandatory, bool optional, bool notification) {
    // What is read must be what was last handed over.
    Flush();
    const std::vector<Registry*> registries = Select(mandatory, optional);
    for (Registry* registry : registries) Read(*registry);
    if (!notification) return;
    for (const Registry* registry : registries)
        for (const Holder& holder : registry->holders) holder.data->OnAllDataLoaded();
}

// The main file, unless it is damaged; then the backup, unless that is damaged too; then each field from the newer
// of the two that holds records where it reads there, else from the other.
void SaveGameManager::Read(Registry& registry) {
    Copy main = ReadCopy(registry, registry.fileName);
    std::optional<Copy> backup;
    const auto readBackup = [&]() -> Copy& {
        if (!backup) backup = ReadCopy(registry, BackupName(registry.fileName));
        return *backup;
    };
    // A record that the main file lacks is a new holder's, unless the older backup has it.
    for (const auto& [name, data] : registry.holders)
        if (main.Whole() && !main.container->Find(name) && readBackup().container &&
            !backup->container->Get(name).empty())
            main.damage = fmt::format("it lacks the record \"{}\"", name);

    const Copy* loaded = &main;
    const Copy* other = nullptr;
    if (!main.Whole() && readBackup().Whole()) {
        loaded = &*backup;
        Report(main, Recovery::Backup);
    } else if (!main.Whole()) {
        other = &*backup;
        if (!main.container) std::swap(loaded, other);
        const Recovery recovery = loaded->container ? Recovery::Salvage : Recovery::Fresh;
        Report(main, recovery);
        Report(*backup, recovery);
    }
    const auto text = [](const Copy* copy, const std::string& name) {
        return copy && copy->container ? copy->container->Get(name) : std::string();
    };
    for (const auto& [name, data] : registry.holders) data->SetData(text(loaded, name), text(other, name));
    registry.loaded = true;
}

SaveGameManager::Copy SaveGameManager::ReadCopy(const Registry& registry, const std::string& fileName) {
    Copy copy{.fileName = fileName, .exists = Exists(fileName)};
    if (!copy.exists) return copy;
    const std::optional<std::string> bytes = Files::Read(PathOf(fileName));
    copy.damage = bytes ? "it holds no records" : "it cannot be read";
    if (!bytes) return copy;
    // The stored key began as the device's identifier, which still opens the save when the preferences are damaged.
    for (const std::string& key : {Utility::GetUDID(), GetPlatform().device.Info().identifier}) {
        try {
            std::string text = *bytes;
            Scramble(text, key);
            const Json json = Json::Parse(text);
            if (!json.Find("_keys") || !json.Find("_values")) continue;
            FromJson(json, copy.container.emplace());
            copy.damage = DamageOf(registry, *copy.container);
            return copy;
        } catch (const std::exception&) {
            // The parser's message would quote scrambled bytes, which give the key away.
            copy.container.reset();
        }
    }
    return copy;
}

// Why a container that was read cannot be loaded as it stands; empty when it can.
std::string SaveGameManager::DamageOf(const Registry& registry, const LoadGameDictionary& container) {
    if (container.checksum && *container.checksum != container.Sum()) return "its records do not match its checksum";
    for (const std::string& name : container.keys)
        if (std::ranges::find(registry.holders, name, &Holder::name) == registry.holders.end())
            return fmt::format("it holds the unknown record \"{}\"", name);
    for (const auto& [name, data] : registry.holders) {
        try {
            data->CheckData(container.Get(name));
        } catch (const std::exception& error) {
            return fmt::format("its record \"{}\" cannot be read ({})", name, error.what());
        }
    }
    return {};
}

// Sets a damaged file aside and notes it for the player; a missing or whole one is left as it is.
void SaveGameManager::Report(const Copy& damaged, Recovery recovery) {
    if (!damaged.exists || damaged.Whole()) return;
    Log::Error("The save file {} is damaged: {}", damaged.fileName, damaged.damage);
    mLastLoad.recovery = std::max(mLastLoad.recovery, recovery);
    const std::optional<std::string> kept = SetAside(damaged.fileName);
    if (!kept) mUnreadable.push_back(damaged.fileName);
    mLastLoad.keptAs.push_back(kept.value_or(damaged.fileName));
}

// Keeps a damaged file for whoever may recover it, out of the way of later saves. Gives its new name.
std::optional<std::string> SaveGameManager::SetAside(const std::string& fileName) {
    if (!Exists(fileName)) return fileName;
    const fs::path kept = Files::SetAsideName(PathOf(fileName));
    if (!mWriter.Disk().Rename(PathOf(fileName), kept)) return {};
    Log::Warning("Kept {} as {}", fileName, kept.filename().string());
    return kept.filename().string();
}

std::optional<std::string> SaveGameManager::LoadFromFile(const std::string& fileName) {
    I().Flush();
    const std::string source = Exists(fileName) ? fileName : BackupName(fileName);
    std::optional<std::string> data = Files::Read(PathOf(source));
    if (data)
        SimpleEncrypt(*data);
    else if (Exists(source))
        Log::Error("Could not read {}", source);
    return data;
}

void SaveGameManager::SimpleEncrypt(std::string& data) { Scramble(data, Utility::GetUDID()); }
