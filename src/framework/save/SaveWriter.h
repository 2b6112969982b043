// Puts save files on the disk from a thread of its own, so that no frame waits for a write, its fsync or its
// renames. Each file gets the newest bytes handed over for it: what comes while a write is under way replaces what
// waits, and is written after it. A write goes to a temporary file first, so a kill loses at most the write under way.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

inline namespace Corvane {

// The steps by which a save reaches the disk. They run on the writer's thread.
class SaveDisk {
public:
    virtual ~SaveDisk() = default;
    virtual bool WriteAndSync(const std::filesystem::path& file, std::string_view bytes);
    virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
};

class SaveWriter {
public:
    struct Job {
        std::filesystem::path file;
        // The name that the file takes when it becomes the backup; empty keeps the backup as it is.
        std::filesystem::path backup;
        std::string bytes;
    };
    // How a write ended; `failedStep` is empty when the file is on the disk.
    struct Outcome {
        std::filesystem::path file;
        std::string failedStep;
    };

    SaveWriter();
    // Writes what is waiting first.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;

    void Put(Job job);
    // Returns once everything handed over has been written or has failed.
    void Flush();
    // How the writes that ended since the last call ended, oldest first.
    std::vector<Outcome> TakeOutcomes();
    // Waits for the writes under way, so that the new disk takes every later step.
    void SetDisk(std::unique_ptr<SaveDisk> disk);
    // For steps on the calling thread; only while nothing is being written.
    SaveDisk& Disk();

private:
    void Run();
    Outcome Write(const Job& job);

    std::mutex mMutex;
    std::condition_variable mChanged;
    std::unique_ptr<SaveDisk> mDisk;
    // At most one a file, in the order in which the files were first handed over.
    std::vector<Job> mWaiting;
    bool mWriting = false;
    bool mStopping = false;
    std::vector<Outcome> mOutcomes;
    // Started with the first write, so that a run that writes nothing has no thread.
    std::thread mThread;
};

}  // namespace Corvane
