/*
 * Saves two small records, restarts the game and loads them again, while the main file and its
 * backup are removed, damaged or cut short in between. The fixture registers both holders before
 * each load and gives them the same gold, so one number tells which generation came back.
 * Replacement disks fail at a chosen step or hold the writer thread, and a forked child is killed
 * in the middle of saving. A write goes to a temporary file first; renames then turn the main file
 * into the backup and the new file into the main one.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <future>
#include <mutex>
#include <thread>

#include "engine/base/Files.h"
#include "engine/platform/Preferences.h"
#include "framework/save/SaveHolder.h"
#include "support/EngineTest.h"

namespace fs = std::filesystem;

namespace {

struct Purse {
    void Fields(FieldList& fields) {
        fields.Add("gold", gold);
        fields.Add("gems", gems);
    }
    // No test saves a negative amount, so -1 after a load means that the field was not read.
    int gold = -1;
    int gems = -1;
};

struct PurseHolder : SaveHolder<Purse> {
    using SaveHolder::mSaveData;
    using SaveHolder::SaveHolder;

    // Counts how often a load hands data to the holder, which must be once even when two files are
    // combined.
    void OnDataSet(bool /*fresh*/) override { ++sets; }
    int sets = 0;
};

// Lets a number of steps succeed and fails the next; a failed write leaves half its bytes.
class FailingDisk : public SaveDisk {
public:
    explicit FailingDisk(int goodSteps) : mGoodSteps(goodSteps) {}

    bool WriteAndSync(const fs::path& file, std::string_view bytes) override {
        // Only the step that finds zero fails. The counter then goes negative, so later steps
        // succeed again: with 1, the first step works, the second fails and the third works.
        const bool good = mGoodSteps-- != 0;
        // The half is really written before the failure is reported, as when a disk fills up
        // during a write.
        return SaveDisk::WriteAndSync(file, good ? bytes : bytes.substr(0, bytes.size() / 2)) && good;
    }
    bool Rename(const fs::path& from, const fs::path& to) override {
        return mGoodSteps-- != 0 && SaveDisk::Rename(from, to);
    }

private:
    int mGoodSteps;
};

class SaveStore : public EngineTest {
protected:
    static constexpr int Fresh = -1;

    // Starts the game anew, and gives the gold that both records hold.
    int Start() {
        // The order matters: the load fills the holders that are registered by then.
        Restart();
        Register();
        SaveGameManager::I().Load();
        // A difference would mean that the records came from two different saves.
        EXPECT_EQ(first.mSaveData.gold, second.mSaveData.gold);
        return first.mSaveData.gold;
    }

    void Register() {
        first.RegisterSaveData();
        second.RegisterSaveData();
    }

    // Hands the records over, and waits for the disk unless asked not to.
    bool Save(int gold, bool hasBackup = true, bool wait = true) {
        first.mSaveData.gold = second.mSaveData.gold = gold;
        // One changed holder is enough for the whole container to be written, with the second
        // record in it.
        first.DataChanged = true;
        // Without the wait, true says only that the copy was accepted, not that it is on the disk.
        return SaveGameManager::I().Save(true, true, hasBackup) && (!wait || SaveGameManager::I().Flush());
    }

    void SaveTwoGenerations() {
        Start();
        // Leaves 2 in the main file and 1 in the backup, the numbers that later expectations rely
        // on.
        ASSERT_TRUE(Save(1) && Save(2));
    }

    void WriteScrambled(const fs::path& file, std::string text) {
        // Changes the text in place, so what reaches the disk has the form that a load expects.
        SaveGameManager::SimpleEncrypt(text);
        data.Write(file, text);
    }

    static SaveGameManager::Recovery Recovery() { return SaveGameManager::I().LastLoad().recovery; }
    static std::vector<std::string> KeptAs() { return SaveGameManager::I().LastLoad().keptAs; }

    PurseHolder first{"first"}, second{"second"};
    const fs::path main = data.Path() / "mwovjtpamcjaytifnhyqlbprths";
    const fs::path backup = data.Path() / "_mwovjtpamcjaytifnhyqlbprths";
};

TEST_F(SaveStore, TheFileIsTheScrambledContainerOfAllRecords) {
    device.info.identifier = "key";
    EXPECT_EQ(Start(), Fresh);
    ASSERT_TRUE(Save(7));
    std::string bytes = Files::Read(main).value();
    // Undoes the scrambling, an XOR with the repeated identifier. The opening brace 0x7b is stored
    // as 0x7b ^ 0x6b = 0x10, and the same XOR with k gives it back.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= "key"[i % 3];
    // The checksum is FNV-1a over "first", its record, "second" and its record, each ended by a zero byte.
    EXPECT_EQ(bytes, R"({"_keys":["first","second"],"_values":["{\"gold\":7,\"gems\":-1}","{\"gold\":7,\"gems\":-1}"],)"
                     R"("_checksum":"85853c99"})");
    EXPECT_THAT(Files::Read(data.Path() / "preferences.json").value(), testing::HasSubstr(R"("didu":"key")"));

    // The key noted in the preferences has to win over the new identifier, or the save could not
    // be read any more.
    device.info.identifier = "another";
    EXPECT_EQ(Start(), 7);
}

TEST_F(SaveStore, OnlyAChangedSaveWithBackupRotatesTheFiles) {
    SaveTwoGenerations();
    // Nothing has changed since the last save, so there is nothing to write.
    EXPECT_FALSE(SaveGameManager::I().Save());
    // Replaces the 2 in the main file without moving it to the backup. That is why the backup
    // still gives 1, and not 2, once the main file is gone.
    ASSERT_TRUE(Save(3, false));
    EXPECT_EQ(Start(), 3);
    fs::remove(main);
    EXPECT_EQ(Start(), 1);
}

TEST_F(SaveStore, NothingIsWrittenBeforeTheLoad) {
    SaveTwoGenerations();
    Restart();
    Register();
    // The holders still have their starting values here. A write would put them over the saved 2.
    EXPECT_FALSE(Save(9));
    EXPECT_EQ(Start(), 2);
}

TEST_F(SaveStore, NothingIsWrittenUntilTheKeyIsOnTheDisk) {
    // A folder under the temporary name keeps the preferences, and with them the key, from being
    // written.
    fs::create_directory(data.Path() / "preferences.json.tmp");
    Start();
    EXPECT_FALSE(Save(1));
    // A save scrambled with a key that was never stored might not open in a later run.
    EXPECT_FALSE(fs::exists(main));
}

TEST_F(SaveStore, AFailureAtAnyStepIsReportedAndLeavesTheOldSave) {
    // With a backup there are three steps: the write, the rename to the backup and the rename to
    // the main file. Without one, the middle step is left out.
    for (const auto& [hasBackup, steps] : {std::pair{true, 3}, {false, 2}}) {
        for (int goodSteps = 0; goodSteps <= steps; ++goodSteps) {
            SCOPED_TRACE(fmt::format("backup {}, {} good steps", hasBackup, goodSteps));
            SaveTwoGenerations();
            // Set only after the two good saves, so the countdown starts with the save under test.
            SaveGameManager::I().SetDisk(std::make_unique<FailingDisk>(goodSteps));
            const bool whole = goodSteps == steps;
            EXPECT_EQ(Save(3, hasBackup), whole);
            EXPECT_EQ(SaveGameManager::I().HasChanges(), !whole);
            // With a backup and two good steps, the old main file has already taken the backup's
            // name when the last rename fails. The 2 must load all the same.
            EXPECT_EQ(Start(), whole ? 3 : 2);
        }
    }
}

TEST_F(SaveStore, AFolderThatTakesNoWriteIsReportedUntilAWriteSucceeds) {
    SaveTwoGenerations();
    // A file that is absent reads as no value, so the comparison also notices one that disappears
    // or appears.
    const auto bytes = [this] { return std::pair{Files::Read(main), Files::Read(backup)}; };
    const auto before = bytes();
    // What stands in the way of the write, as a full disk would.
    const fs::path blocker = fs::path(main) += ".tmp";
    // The inner folder keeps the blocker from being removed as an empty one.
    fs::create_directories(blocker / "full");
    // Repeated failures must not rotate anything: after each of them the main file still holds 2
    // and the backup 1.
    for (const bool hasBackup : {true, false, true}) {
        EXPECT_FALSE(Save(3, hasBackup));
        EXPECT_TRUE(SaveGameManager::I().IsWriteFailing());
        EXPECT_EQ(bytes(), before);
    }
    fs::remove_all(blocker);
    // What failed is written again, though nothing has changed since.
    SaveGameManager::I().Save();
    EXPECT_TRUE(SaveGameManager::I().Flush());
    EXPECT_EQ(Start(), 3);
}

TEST_F(SaveStore, DamagedPreferencesAreKeptAsideAndTheSaveStillOpens) {
    // The length is given for the third text because it begins with a zero byte, where a plain
    // literal would end. The last entry is no content but asks for a folder in place of the file.
    for (const std::string& damaged : std::vector<std::string>{R"({"didu":"ke)", "[1]", {"\0\xff{", 3}, "folder"}) {
        SCOPED_TRACE(damaged);
        Start();
        ASSERT_TRUE(Save(5));
        const fs::path preferences = data.Path() / "preferences.json";
        fs::remove(preferences);
        if (damaged == "folder")
            fs::create_directories(preferences / "inside");
        else
            data.Write(preferences, damaged);
        EXPECT_EQ(Start(), 5);
        EXPECT_TRUE(Preferences::Damaged());
        const fs::path kept = data.Path() / Preferences::DamagedCopy();
        EXPECT_NE(kept, preferences);
        // A folder can only be recognised as one, while a file must have kept its exact bytes.
        EXPECT_EQ(damaged == "folder" ? fs::is_directory(kept) : Files::Read(kept) == damaged, true);
        ASSERT_TRUE(Save(6));
        EXPECT_EQ(Start(), 6);
        // By this start the preferences have been written whole again, so the report of the
        // earlier run is gone.
        EXPECT_FALSE(Preferences::Damaged());
    }
}

TEST_F(SaveStore, AProcessKilledWhileSavingLeavesAWholeSave) {
    SaveTwoGenerations();
    // The child must not inherit a writer that would not run in it.
    Start();
    // The child confirms only each fourth save, so up to four newer ones may or may not have
    // reached the disk when it dies.
    constexpr int FlushEvery = 4;
    for (int round = 0; round < 25; ++round) {
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Only what was flushed is known to be on the disk.
            for (int gold = first.mSaveData.gold + 1; Save(gold, gold % 3 != 0, gold % FlushEvery == 0); ++gold)
                if (gold % FlushEvery == 0 && write(progress[1], &gold, sizeof gold) < 0) break;
            // Leaves without the destructors and the test framework's own ending, which belong to
            // the parent.
            _exit(1);
        }
        // While the parent held this end open, the draining loop below would never see the end of
        // the pipe.
        close(progress[1]);
        int confirmed = 0;
        // Blocks until the first confirmed save, so there is something that must survive.
        ASSERT_GT(read(progress[0], &confirmed, sizeof confirmed), 0);
        // The delay grows from 0 to 3288 microseconds over the rounds, so the kill strikes at
        // different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(137 * round));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(progress[0], &confirmed, sizeof confirmed) > 0) continue;
        close(progress[0]);
        const int kept = Start();
        // If 8 was the last number confirmed, 8 to 12 are allowed: 9 to 11 were never waited for,
        // and 12 may have been flushed just before its message was sent. Less than 8 would be a
        // lost save.
        EXPECT_GE(kept, confirmed);
        EXPECT_LE(kept, confirmed + FlushEvery);
    }
    EXPECT_FALSE(Logged("damaged"));
}

// Holds the first write until it is let go, and notes each step with the thread that took it.
struct GatedSteps {
    std::mutex mutex;
    std::vector<std::pair<std::thread::id, std::string>> steps;
    // The first promise tells the test that the writer has begun, the second lets it go on. A
    // promise can be set only once, which is why only the first write uses them.
    std::promise<void> entered, open;
};

class GatedDisk : public SaveDisk {
public:
    // The steps are shared because the disk is given away to the manager, while the test still
    // reads them after the restart.
    explicit GatedDisk(std::shared_ptr<GatedSteps> steps) : mSteps(std::move(steps)) {}

    bool WriteAndSync(const fs::path& file, std::string_view bytes) override {
        // The count is 1 only for the very first step, and the lock is free again before the wait
        // begins.
        if (Note("write") == 1) {
            mSteps->entered.set_value();
            // Long enough for any machine; a caller that waited for the disk would fail here instead of hanging.
            if (mSteps->open.get_future().wait_for(std::chrono::seconds(10)) != std::future_status::ready)
                Note("timed out");
        }
        return SaveDisk::WriteAndSync(file, bytes);
    }
    bool Rename(const fs::path& from, const fs::path& to) override {
        Note("rename " + to.filename().string());
        return SaveDisk::Rename(from, to);
    }

private:
    size_t Note(std::string step) {
        const std::scoped_lock lock(mSteps->mutex);
        mSteps->steps.emplace_back(std::this_thread::get_id(), std::move(step));
        return mSteps->steps.size();
    }

    std::shared_ptr<GatedSteps> mSteps;
};

TEST_F(SaveStore, SavesGoOnWhileTheDiskIsBusyAndOnlyTheNewestWaitingCopyIsWritten) {
    SaveTwoGenerations();
    const auto gated = std::make_shared<GatedSteps>();
    SaveGameManager::I().SetDisk(std::make_unique<GatedDisk>(gated));
    // Must not wait for the disk, which stays held until the test itself opens it.
    ASSERT_TRUE(Save(3, true, false));
    // Makes sure that 3 is already being written; otherwise 4 could take its place in the queue.
    gated->entered.get_future().wait();
    // The one that is passed over would have made the backup.
    for (const auto& [gold, hasBackup] : {std::pair{4, true}, {5, false}}) EXPECT_TRUE(Save(gold, hasBackup, false));
    gated->open.set_value();

    // The end of the run waits for the last write.
    EXPECT_EQ(Start(), 5);
    const std::string rotated = "rename _mwovjtpamcjaytifnhyqlbprths", replaced = "rename mwovjtpamcjaytifnhyqlbprths";
    std::vector<std::string> steps;
    for (const auto& [thread, step] : gated->steps) {
        // The disk work has to happen on a thread other than the one that asks for the save.
        EXPECT_NE(thread, std::this_thread::get_id()) << step;
        steps.push_back(step);
    }
    // The save of 4 is never written, but its wish for a backup passes to 5. So the second write
    // rotates too, although 5 was saved without one.
    EXPECT_THAT(steps, testing::ElementsAre("write", rotated, replaced, "write", rotated, replaced));
    // With 5 gone, the backup shows what the second rotation put there: 3, not 4.
    fs::remove(main);
    EXPECT_EQ(Start(), 3);
}

TEST_F(SaveStore, ADamagedMainFileGivesWayToTheBackupIsKeptAsideAndNeverReplacesIt) {
    for (const char* damaged : {
             "",
             "{}",
             R"({"_keys":["first"],"_val)",
             R"({"_keys":["first"],"_values":[]})",
             R"({"_keys":["first","second"],"_values":["{\"gold\":5}","{\"gold\""]})",
             // A field of the wrong type.
             R"({"_keys":["first","second"],"_values":["{\"gold\":5}","{\"gold\":\"5\"}"]})",
             // A record that the backup holds is missing.
             R"({"_keys":["first"],"_values":["{\"gold\":5}"]})",
             // A record that the game does not know.
             R"({"_keys":["first","second","third"],"_values":["{\"gold\":5}","{\"gold\":5}","{}"]})",
             // A value that no longer matches the checksum, which was made for 7 gold in both.
             R"({"_keys":["first","second"],"_values":["{\"gold\":7,\"gems\":-1}","{\"gold\":8,\"gems\":-1}"],)"
             R"("_checksum":"85853c99"})",
         }) {
        SCOPED_TRACE(damaged);
        SaveTwoGenerations();
        WriteScrambled(main, damaged);
        // Read back in scrambled form, since the copy kept aside must match the file byte for
        // byte.
        const std::string bytes = Files::Read(main).value();
        // The backup's 1 has to come back alone. A 5 or 7 would mean that readable parts of the
        // damaged file had slipped in.
        EXPECT_EQ(Start(), 1);
        EXPECT_EQ(Recovery(), SaveGameManager::Recovery::Backup);
        ASSERT_THAT(KeptAs(), testing::SizeIs(1));
        EXPECT_EQ(Files::Read(data.Path() / KeptAs()[0]), bytes);
        ASSERT_TRUE(Save(3));
        fs::remove(main);
        // Had the save of 3 rotated the damaged file, the good backup would be lost and this could
        // not be 1.
        EXPECT_EQ(Start(), 1);
        // A main file that is simply absent does not count as a recovery, even though the backup
        // is what was read.
        EXPECT_EQ(Recovery(), SaveGameManager::Recovery::None);
    }
}

TEST_F(SaveStore, WithNeitherCopyWholeWhatCanBeReadIsKeptFieldByField) {
    // The first record has an unreadable gold but good gems, and the second record is whole.
    const std::string badGold = R"({"_keys":["first","second"],"_values":["{\"gold\":[5],\"gems\":3}",)"
                                R"("{\"gold\":4,\"gems\":5}"]})";
    // The reverse for the first record: its gold reads and its gems do not. The second record is
    // missing.
    const std::string badGems = R"({"_keys":["first"],"_values":["{\"gold\":6,\"gems\":\"x\"}"]})";
    struct Case {
        const char* name;
        std::optional<std::string> main, backup;
        int firstGold, firstGems, secondGold;
    };
    // With two damaged copies, the first record takes gold 6 from the backup and gems 3 from the
    // main file, and the second takes gold 4 from the main file.
    const Case cases[] = {
        {"no backup", badGold, {}, Fresh, 3, 4},
        {"a torn backup", badGold, "{\"_k", Fresh, 3, 4},
        // The main file is the newer, but gives nothing.
        {"a torn main file", "{\"_keys", badGems, 6, Fresh, Fresh},
        {"two damaged copies", badGold, badGems, 6, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the saves and the copies kept aside by the case before.
        fs::remove_all(data.Path());
        fs::create_directory(data.Path());
        if (c.main) WriteScrambled(main, *c.main);
        if (c.backup) WriteScrambled(backup, *c.backup);
        Restart();
        Register();
        SaveGameManager::I().Load();
        EXPECT_EQ(first.mSaveData.gold, c.firstGold);
        EXPECT_EQ(first.mSaveData.gems, c.firstGems);
        EXPECT_EQ(second.mSaveData.gold, c.secondGold);
        EXPECT_EQ(Recovery(), SaveGameManager::Recovery::Salvage);
        // Each file that exists is set aside, so a case without a backup gives one name.
        EXPECT_THAT(KeptAs(), testing::SizeIs(c.backup ? 2 : 1));
        EXPECT_FALSE(fs::exists(main) || fs::exists(backup));
        // What was kept is whole once it is written again.
        ASSERT_TRUE(Save(c.firstGold));
        EXPECT_EQ(Start(), c.firstGold);
        EXPECT_EQ(Recovery(), SaveGameManager::Recovery::None);
    }
}

TEST_F(SaveStore, WithNeitherCopyWholeEachFieldComesFromTheMainFileWhereItReadsElseFromTheBackup) {
    // The backup's gold reads, its gems do not.
    WriteScrambled(backup, R"({"_keys":["first","second"],"_values":["{\"gold\":6,\"gems\":\"x\"}",)"
                           R"("{\"gold\":8,\"gems\":9}"]})");
    struct Case {
        const char* name;
        // Starts with its own comma so that it can be joined to the first record; an empty text
        // leaves the record out.
        std::string secondRecord;
        int secondGold, secondGems;
    };
    const Case cases[] = {
        {"a whole record", R"(,"{\"gold\":4,\"gems\":5}")", 4, 5},
        {"a record without gems", R"(,"{\"gold\":4}")", 4, 9},
        {"a record that is no object", R"(,"[4]")", 8, 9},
        {"no record", "", 8, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Keeps as many keys as values, so a case differs in its second record and not in a broken
        // container.
        const std::string keys = c.secondRecord.empty() ? R"(["first"])" : R"(["first","second"])";
        // The main file's gold has the wrong type.
        WriteScrambled(main,
                       R"({"_keys":)" + keys + R"(,"_values":["{\"gold\":[5],\"gems\":3}")" + c.secondRecord + "]}");
        const std::string backupBytes = Files::Read(backup).value();
        // The holders belong to the fixture and outlive the restart, so their counts would add up
        // over the cases.
        first.sets = second.sets = 0;
        Restart();
        Register();
        SaveGameManager::I().Load();
        // The main file's gold is a list, so the backup gives 6, while the gems come from the main
        // file. The backup's gems would not read.
        EXPECT_EQ(first.mSaveData.gold, 6);
        EXPECT_EQ(first.mSaveData.gems, 3);
        EXPECT_EQ(second.mSaveData.gold, c.secondGold);
        EXPECT_EQ(second.mSaveData.gems, c.secondGems);
        EXPECT_EQ(std::pair(first.sets, second.sets), std::pair(1, 1));
        EXPECT_EQ(Recovery(), SaveGameManager::Recovery::Salvage);
        ASSERT_THAT(KeptAs(), testing::SizeIs(2));
        // The main file's copy is listed first and the backup's second.
        EXPECT_EQ(Files::Read(data.Path() / KeptAs()[1]), backupBytes);
        // The load moved the backup aside, and the next case needs it under its own name.
        fs::rename(data.Path() / KeptAs()[1], backup);
    }
}

TEST_F(SaveStore, TwoUnreadableFilesAreKeptUnderOtherNames) {
    // The second round finds the first suffix taken, so its copies get the numbered one and the
    // earlier copies stay.
    for (const std::string suffix : {".unreadable", ".unreadable2"}) {
        // Written without scrambling, so neither file can be read as a container.
        data.Write(main, "main" + suffix);
        data.Write(backup, "backup" + suffix);
        EXPECT_EQ(Start(), Fresh);
        // Two saves fill both names again, which must not touch the copies kept aside.
        ASSERT_TRUE(Save(1) && Save(2));
        EXPECT_EQ(Files::Read(fs::path(main) += suffix), "main" + suffix);
        EXPECT_EQ(Files::Read(fs::path(backup) += suffix), "backup" + suffix);
    }
    EXPECT_TRUE(Logged("is damaged"));
    EXPECT_EQ(Recovery(), SaveGameManager::Recovery::Fresh);
}

TEST_F(SaveStore, AHolderThatTheFileLacksStartsFresh) {
    // There is no backup here that holds the first record, so its absence is no damage. Neither is
    // the field that the record does not know.
    WriteScrambled(main, R"({"_keys":["second"],"_values":["{\"gold\":4,\"newer\":1}"]})");
    Register();
    SaveGameManager::I().Load();
    EXPECT_EQ(first.mSaveData.gold, Fresh);
    EXPECT_EQ(second.mSaveData.gold, 4);
    EXPECT_EQ(Recovery(), SaveGameManager::Recovery::None);
}

TEST_F(SaveStore, AMissingFileIsReadFromItsBackup) {
    SaveGameManager& store = SaveGameManager::I();
    EXPECT_EQ(store.LoadFromFile("notes"), std::nullopt);
    // The flush puts the old text on the disk first. Without it the new text could replace it
    // while waiting, and there would be no backup.
    ASSERT_TRUE(store.SaveToFile("notes", "old", true) && store.Flush() && store.SaveToFile("notes", "new", true));
    // Nothing has flushed the new text yet, so the load has to give it even if its write was still
    // waiting.
    EXPECT_EQ(store.LoadFromFile("notes"), "new");
    fs::remove(data.Path() / "notes");
    EXPECT_EQ(store.LoadFromFile("notes"), "old");
}

}  // namespace
