#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/base/Files.h"
#include "framework/save/SaveHolder.h"
#include "support/EngineTest.h"

namespace fs = std::filesystem;

namespace {

struct Purse {
    void Fields(FieldList& fields) { fields.Add("gold", gold); }
    int gold = -1;
};

struct PurseHolder : SaveHolder<Purse> {
    using SaveHolder::mSaveData;
    using SaveHolder::SaveHolder;
};

// Lets a number of steps succeed and fails the next; a failed write leaves half its bytes.
class FailingDisk : public SaveDisk {
public:
    explicit FailingDisk(int goodSteps) : mGoodSteps(goodSteps) {}

    bool WriteAndSync(const fs::path& file, std::string_view bytes) override {
        const bool good = mGoodSteps-- != 0;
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
        Restart();
        Register();
        SaveGameManager::I().Load();
        EXPECT_EQ(first.mSaveData.gold, second.mSaveData.gold);
        return first.mSaveData.gold;
    }

    void Register() {
        first.RegisterSaveData();
        second.RegisterSaveData();
    }

    bool Save(int gold, bool hasBackup = true) {
        first.mSaveData.gold = second.mSaveData.gold = gold;
        first.DataChanged = true;
        return SaveGameManager::I().Save(true, true, hasBackup);
    }

    void SaveTwoGenerations() {
        Start();
        ASSERT_TRUE(Save(1) && Save(2));
    }

    void WriteScrambled(const fs::path& file, std::string text) {
        SaveGameManager::SimpleEncrypt(text);
        data.Write(file, text);
    }

    PurseHolder first{"first"}, second{"second"};
    const fs::path main = data.Path() / "mwovjtpamcjaytifnhyqlbprths";
    const fs::path backup = data.Path() / "_mwovjtpamcjaytifnhyqlbprths";
};

TEST_F(SaveStore, TheFileIsTheScrambledContainerOfAllRecords) {
    device.info.identifier = "key";
    EXPECT_EQ(Start(), Fresh);
    ASSERT_TRUE(Save(7));
    std::string bytes = Files::Read(main).value();
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= "key"[i % 3];
    EXPECT_EQ(bytes, R"({"_keys":["first","second"],"_values":["{\"gold\":7}","{\"gold\":7}"]})");
    EXPECT_THAT(Files::Read(data.Path() / "preferences.json").value(), testing::HasSubstr(R"("didu":"key")"));

    device.info.identifier = "another";
    EXPECT_EQ(Start(), 7);
}

TEST_F(SaveStore, OnlyAChangedSaveWithBackupRotatesTheFiles) {
    SaveTwoGenerations();
    EXPECT_FALSE(SaveGameManager::I().Save());
    ASSERT_TRUE(Save(3, false));
    EXPECT_EQ(Start(), 3);
    fs::remove(main);
    EXPECT_EQ(Start(), 1);
}

TEST_F(SaveStore, NothingIsWrittenBeforeTheLoad) {
    SaveTwoGenerations();
    Restart();
    Register();
    EXPECT_FALSE(Save(9));
    EXPECT_EQ(Start(), 2);
}

TEST_F(SaveStore, NothingIsWrittenUntilTheKeyIsOnTheDisk) {
    fs::create_directory(data.Path() / "preferences.json.tmp");
    Start();
    EXPECT_FALSE(Save(1));
    EXPECT_FALSE(fs::exists(main));
}

TEST_F(SaveStore, AFailureAtAnyStepIsReportedAndLeavesTheOldSave) {
    for (const auto& [hasBackup, steps] : {std::pair{true, 3}, {false, 2}}) {
        for (int goodSteps = 0; goodSteps <= steps; ++goodSteps) {
            SCOPED_TRACE(fmt::format("backup {}, {} good steps", hasBackup, goodSteps));
            SaveTwoGenerations();
            SaveGameManager::I().SetDisk(std::make_unique<FailingDisk>(goodSteps));
            const bool whole = goodSteps == steps;
            EXPECT_EQ(Save(3, hasBackup), whole);
            EXPECT_EQ(first.DataChanged, !whole);
            EXPECT_EQ(Start(), whole ? 3 : 2);
        }
    }
}

TEST_F(SaveStore, AProcessKilledWhileSavingLeavesAWholeSave) {
    SaveTwoGenerations();
    for (int round = 0; round < 25; ++round) {
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int gold = first.mSaveData.gold + 1; Save(gold, gold % 3 != 0); ++gold)
                if (write(progress[1], &gold, sizeof gold) < 0) break;
            _exit(1);
        }
        close(progress[1]);
        int confirmed = 0;
        ASSERT_GT(read(progress[0], &confirmed, sizeof confirmed), 0);
        std::this_thread::sleep_for(std::chrono::microseconds(137 * round));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(progress[0], &confirmed, sizeof confirmed) > 0) continue;
        close(progress[0]);
        EXPECT_THAT(Start(), testing::AnyOf(confirmed, confirmed + 1));
    }
    EXPECT_FALSE(Logged("unreadable"));
}

TEST_F(SaveStore, AnUnreadableMainFileNeverReplacesTheBackup) {
    for (const char* damaged : {"", "{}", R"({"_keys":["first"],"_val)", R"({"_keys":["first"],"_values":[]})",
                                R"({"_keys":["first","second"],"_values":["{\"gold\":5}","{\"gold\""]})",
                                R"({"_keys":["first","second"],"_values":["{\"gold\":5}","{\"gold\":\"5\"}"]})"}) {
        SCOPED_TRACE(damaged);
        SaveTwoGenerations();
        WriteScrambled(main, damaged);
        EXPECT_EQ(Start(), 1);
        ASSERT_TRUE(Save(3));
        fs::remove(main);
        EXPECT_EQ(Start(), 1);
    }
}

TEST_F(SaveStore, TwoUnreadableFilesAreKeptUnderOtherNames) {
    for (const std::string suffix : {".unreadable", ".unreadable2"}) {
        data.Write(main, "main" + suffix);
        data.Write(backup, "backup" + suffix);
        EXPECT_EQ(Start(), Fresh);
        ASSERT_TRUE(Save(1) && Save(2));
        EXPECT_EQ(Files::Read(fs::path(main) += suffix), "main" + suffix);
        EXPECT_EQ(Files::Read(fs::path(backup) += suffix), "backup" + suffix);
    }
    EXPECT_TRUE(Logged("is unreadable"));
}

TEST_F(SaveStore, AHolderThatTheFileLacksStartsFresh) {
    WriteScrambled(main, R"({"_keys":["gone","second"],"_values":["{}","{\"gold\":4,\"newer\":1}"]})");
    Register();
    SaveGameManager::I().Load();
    EXPECT_EQ(first.mSaveData.gold, Fresh);
    EXPECT_EQ(second.mSaveData.gold, 4);
}

TEST_F(SaveStore, AMissingFileIsReadFromItsBackup) {
    SaveGameManager& store = SaveGameManager::I();
    EXPECT_EQ(store.LoadFromFile("notes"), std::nullopt);
    ASSERT_TRUE(store.SaveToFile("notes", "old", true) && store.SaveToFile("notes", "new", true));
    EXPECT_EQ(store.LoadFromFile("notes"), "new");
    fs::remove(data.Path() / "notes");
    EXPECT_EQ(store.LoadFromFile("notes"), "old");
}

}  // namespace
