/*
 * Loads pictures on worker threads and hands each result, or the exception of its reading, back
 * through a future. Read queues a job under the lock, and Work runs it with the lock released, so
 * that decoding goes on in parallel. Jobs still queued at destruction are run before the workers
 * end.
 */
#include "host/draw/PictureReader.h"

#include <algorithm>

namespace {

constexpr unsigned MostWorkers = 6;
constexpr int SmallestLevelSide = 4;

std::vector<Bitmap> ReadLevels(const std::string& file) {
    std::vector<Bitmap> levels;
    levels.push_back(Bitmap::Load(file));
    if (PictureReader::IsScenery({levels.front().Width(), levels.front().Height()})) return levels;
    // 100 x 30 goes through 50 x 15, 25 x 8, 13 x 4 and 7 x 2 to 4 x 1.
    while (std::max(levels.back().Width(), levels.back().Height()) > SmallestLevelSide)
        levels.push_back(levels.back().Halved());
    return levels;
}

}  // namespace

PictureReader::PictureReader() {
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, MostWorkers);
    while (mWorkers.size() < count) mWorkers.emplace_back([this](std::stop_token stop) { Work(stop); });
}

PictureReader::Levels PictureReader::Read(std::string file) {
    const std::lock_guard lock(mMutex);
    mHasJobs.notify_one();
    return mJobs.emplace_back([file = std::move(file)] { return ReadLevels(file); }).get_future();
}

void PictureReader::Work(std::stop_token stop) {
    while (true) {
        std::unique_lock lock(mMutex);
        if (!mHasJobs.wait(lock, stop, [this] { return !mJobs.empty(); })) return;
        Job job = std::move(mJobs.front());
        mJobs.pop_front();
        lock.unlock();
        job();
    }
}
