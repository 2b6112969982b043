// Keeps every holder's record in one scrambled file, with the previous file as a backup. Whenever the process
// dies or a step fails, the next start reads the whole old save or the whole new one. A file that is damaged is
// set aside under a name of its own, and never becomes the backup.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "framework/core/Singleton.h"
#include "framework/save/ISaveData.h"

inline namespace Corvane {

// The steps by which a save reaches the disk.
class SaveDisk {
public:
    virtual ~SaveDisk() = default;
    virtual bool WriteAndSync(const std::filesystem::path& file, std::string_view bytes);
    virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
};

class SaveGameManager : public Singleton<SaveGameManager> {
public:
    static constexpr const char* MANDATORY_SAVE_NAME = "mwovjtpamcjaytifnhyqlbprths";
    static constexpr const char* OPTIONAL_SAVE_NAME = "nalgowuthvnapqyewngoapwvz";

    // What the load gave the holders in place of a damaged file.
    enum class Recovery {
        None,
        Backup,
        // What could be read of the newer file that holds records, the rest from the other file where it reads
        // there, else at its defaults.
        Salvage,
        Fresh,
    };
    struct LoadReport {
        Recovery recovery = Recovery::None;
        // The names in the save folder under which the damaged files are kept.
        std::vector<std::string> keptAs;
    };

    // The holder must last for the run. A name that is taken keeps its position and gets the new holder.
    void RegisterMandatoryData(const std::string& name, ISaveData& data) { mMandatory.Add(name, data); }
    void RegisterOptionalData(const std::string& name, ISaveData& data) { mOptional.Add(name, data); }

    // Writes the registries that are asked for, have been loaded and have changed. True when something was
    // written and nothing failed; what failed stays marked as changed.
    bool Save(bool mandatory = true, bool optional = true, bool hasBackup = true);
    // A loaded record has changed since it was written.
    bool HasChanges() const { return mMandatory.NeedsSaving() || mOptional.NeedsSaving(); }
    // Gives every holder its record, from the backup if the main file is unreadable.
    void Load(bool mandatory = true, bool optional = true, bool notification = true);
    bool IsLoaded() const { return mMandatory.loaded; }
    const LoadReport& LastLoad() const { return mLastLoad; }
    // From a write that failed until one succeeds.
    bool IsWriteFailing() const { return mWriteFailing; }
    // The loaded records as they are now, by their holders' names.
    Json Records() const;

    bool SaveToFile(const std::string& fileName, std::string data, bool hasBackup);
    // The unscrambled bytes of one file of the save folder, or of its backup while the file itself is missing.
    static std::optional<std::string> LoadFromFile(const std::string& fileName);
    // Its own inverse.
    static void SimpleEncrypt(std::string& data);

    void SetDisk(std::unique_ptr<SaveDisk> disk) { mDisk = std::move(disk); }

private:
    struct Holder {
        std::string name;
        ISaveData* data;
    };

    struct Registry {
        void Add(const std::string& name, ISaveData& data);
        bool NeedsSaving() const;

        std::string fileName;
        std::vector<Holder> holders;
        bool loaded = false;
    };

    struct LoadGameDictionary;
    struct Copy;

    std::vector<Registry*> Select(bool mandatory, bool optional);
    bool Write(const Registry& registry, bool hasBackup);
    void Read(Registry& registry);
    static Copy ReadCopy(const Registry& registry, const std::string& fileName);
    static std::string DamageOf(const Registry& registry, const LoadGameDictionary& container);
    void Report(const Copy& damaged, Recovery recovery);
    std::optional<std::string> SetAside(const std::string& fileName);

    Registry mMandatory{MANDATORY_SAVE_NAME};
    Registry mOptional{OPTIONAL_SAVE_NAME};
    // Files that could be neither read nor moved away. No save may replace them or make a backup of them.
    std::vector<std::string> mUnreadable;
    std::unique_ptr<SaveDisk> mDisk = std::make_unique<SaveDisk>();
    LoadReport mLastLoad;
    bool mWriteFailing = false;
};

}  // namespace Corvane
