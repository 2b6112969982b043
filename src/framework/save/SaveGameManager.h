// Keeps every holder's record in one scrambled file, with the previous file as a backup. Whenever the process
// dies or a step fails, the next start reads the whole old save or the whole new one. A file that is damaged is
// set aside under a name of its own, and never becomes the backup. The frame only gathers and scrambles the
// records; the disk's part of a write runs on the writer's thread.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "framework/core/Singleton.h"
#include "framework/save/ISaveData.h"
#include "framework/save/SaveWriter.h"

inline namespace Corvane {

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

    // Waits for the last write, so that the run ends with it on the disk.
    ~SaveGameManager() { Flush(); }

    // The holder must last for the run. A name that is taken keeps its position and gets the new holder.
    void RegisterMandatoryData(const std::string& name, ISaveData& data) { mMandatory.Add(name, data); }
    void RegisterOptionalData(const std::string& name, ISaveData& data) { mOptional.Add(name, data); }

    // Hands the registries that are asked for, have been loaded and have changes, to the writer. True when
    // something was handed over and no write is failing; a registry whose write fails is written whole again by the
    // next save.
    bool Save(bool mandatory = true, bool optional = true, bool hasBackup = true);
    // Waits until every write handed over is on the disk or has failed. True when none is failing.
    bool Flush();
    // Takes the ends of the writes that finished since it was last asked; true when there were any.
    bool TakeFinishedWrites();
    // A loaded record has a change that is due on the disk: one that `DataChanged` marks, or a write that failed.
    bool HasChanges() const { return mMandatory.NeedsSaving(false) || mOptional.NeedsSaving(false); }
    // Gives every holder its record, from the backup if the main file is unreadable.
    void Load(bool mandatory = true, bool optional = true, bool notification = true);
    bool IsLoaded() const { return mMandatory.loaded; }
    const LoadReport& LastLoad() const { return mLastLoad; }
    // From a write that failed until one succeeds, as far as the finished writes that were taken tell.
    bool IsWriteFailing() const { return mWriteFailing; }
    // Counts the spells of failed writes, each from a failure that follows a success (or none) to the next success.
    int WriteFailureSpells() const { return mWriteFailureSpells; }
    // The loaded records as they are now, by their holders' names.
    Json Records() const;

    // Scrambles the data and hands it to the writer; false when it cannot be handed over yet.
    bool SaveToFile(const std::string& fileName, std::string data, bool hasBackup);
    // The unscrambled bytes of one file of the save folder, or of its backup while the file itself is missing,
    // once the writes handed over are done.
    static std::optional<std::string> LoadFromFile(const std::string& fileName);
    // Its own inverse.
    static void SimpleEncrypt(std::string& data);

    void SetDisk(std::unique_ptr<SaveDisk> disk) { mWriter.SetDisk(std::move(disk)); }

private:
    struct Holder {
        std::string name;
        ISaveData* data;
    };

    struct Registry {
        void Add(const std::string& name, ISaveData& data);
        // `later` counts the changes that may wait for the next write too.
        bool NeedsSaving(bool later) const;

        std::string fileName;
        std::vector<Holder> holders;
        bool loaded = false;
        // The last write handed over failed, or could not be handed over.
        bool failed = false;
    };

    struct LoadGameDictionary;
    struct Copy;

    std::vector<Registry*> Select(bool mandatory, bool optional);
    void SetWriteFailing(bool failing);
    bool Write(Registry& registry, bool hasBackup);
    void Read(Registry& registry);
    static Copy ReadCopy(const Registry& registry, const std::string& fileName);
    static std::string DamageOf(const Registry& registry, const LoadGameDictionary& container);
    void Report(const Copy& damaged, Recovery recovery);
    std::optional<std::string> SetAside(const std::string& fileName);

    Registry mMandatory{MANDATORY_SAVE_NAME};
    Registry mOptional{OPTIONAL_SAVE_NAME};
    // Files that could be neither read nor moved away. No save may replace them or make a backup of them.
    std::vector<std::string> mUnreadable;
    LoadReport mLastLoad;
    bool mWriteFailing = false;
    int mWriteFailureSpells = 0;
    // Last, so that it is joined before the rest goes.
    SaveWriter mWriter;
};

}  // namespace Corvane
