/*
 * Takes save jobs from the calling thread and carries them out on a single background thread. Put
 * queues a job, Run takes it from the front, Write does the disk steps without the lock, and the
 * results collect until TakeOutcomes empties them. One mutex guards the queue, the flags and the
 * results. One condition variable serves both directions: it wakes the thread for work, and it
 * wakes those who wait for the writer to be idle.
 */
#include "framework/save/SaveWriter.h"

#include <algorithm>
#include <utility>

#include "engine/base/Files.h"

namespace fs = std::filesystem;

bool SaveDisk::WriteAndSync(const fs::path& file, std::string_view bytes) { return Files::WriteAndSync(file, bytes); }

bool SaveDisk::Rename(const fs::path& from, const fs::path& to) { return Files::Rename(from, to); }

SaveWriter::SaveWriter() : mDisk(std::make_unique<SaveDisk>()) {}

SaveWriter::~SaveWriter() {
    {
        const std::scoped_lock lock(mMutex);
        mStopping = true;
    }
    mChanged.notify_all();
    if (mThread.joinable()) mThread.join();
}

void SaveWriter::Put(Job job) {
    {
        const std::scoped_lock lock(mMutex);
        // A job that is being written has already left the queue, so it is not found here and the
        // new one is appended behind it.
        if (const auto waiting = std::ranges::find(mWaiting, job.file, &Job::file); waiting != mWaiting.end()) {
            // The write that is passed over would have made the backup of the file as it stands.
            if (job.backup.empty()) job.backup = std::move(waiting->backup);
            *waiting = std::move(job);
        } else {
            mWaiting.push_back(std::move(job));
        }
        if (!mThread.joinable()) mThread = std::thread(&SaveWriter::Run, this);
    }
    mChanged.notify_all();
}

void SaveWriter::Flush() {
    std::unique_lock lock(mMutex);
    // Run takes a job out of the queue before it writes it, so an empty queue alone would end the
    // wait too early.
    mChanged.wait(lock, [this] { return mWaiting.empty() && !mWriting; });
}

std::vector<SaveWriter::Outcome> SaveWriter::TakeOutcomes() {
    const std::scoped_lock lock(mMutex);
    return std::exchange(mOutcomes, {});
}

void SaveWriter::SetDisk(std::unique_ptr<SaveDisk> disk) {
    std::unique_lock lock(mMutex);
    mChanged.wait(lock, [this] { return mWaiting.empty() && !mWriting; });
    mDisk = std::move(disk);
}

SaveDisk& SaveWriter::Disk() { return *mDisk; }

void SaveWriter::Run() {
    std::unique_lock lock(mMutex);
    while (true) {
        mChanged.wait(lock, [this] { return mStopping || !mWaiting.empty(); });
        // Empty here means stopping. While jobs remain, a stop still goes on to write them.
        if (mWaiting.empty()) return;
        const Job job = std::move(mWaiting.front());
        mWaiting.erase(mWaiting.begin());
        mWriting = true;
        // Put can queue during the slow disk work. Write uses mDisk without the lock, which holds
        // because SetDisk waits until mWriting is false.
        lock.unlock();
        Outcome outcome = Write(job);
        lock.lock();
        mWriting = false;
        mOutcomes.push_back(std::move(outcome));
        mChanged.notify_all();
    }
}

// The disk steps only; the caller's thread has already done everything that needs the game.
SaveWriter::Outcome SaveWriter::Write(const Job& job) {
    const fs::path temporary = fs::path(job.file) += ".tmp";
    const auto fail = [&](std::string_view step) {
        // What a full disk let through would only take the room of the next try.
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return Outcome{job.file, std::string(step)};
    };
    if (!mDisk->WriteAndSync(temporary, job.bytes)) return fail("writing");
    std::error_code ignored;
    // Between this rename and the next, nothing stands under the file's own name, and the old save
    // is under the backup's. A first save has no file yet and skips this step.
    if (!job.backup.empty() && fs::exists(job.file, ignored) && !mDisk->Rename(job.file, job.backup))
        return fail("making the backup");
    if (!mDisk->Rename(temporary, job.file)) return fail("replacing the file");
    return {job.file, {}};
}
