// Decodes picture files on a few threads of its own, in the order in which they are asked for.
#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <string>
#include <thread>

#include "host/draw/Bitmap.h"

class PictureReader {
public:
    // A picture at its full raster size and, unless it is scenery, at every half of that, or the std::runtime_error of
    // reading it.
    using Levels = std::future<std::vector<Bitmap>>;

    PictureReader();

    Levels Read(std::string file);

private:
    using Job = std::packaged_task<std::vector<Bitmap>()>;

    void Work(std::stop_token stop);

    std::mutex mMutex;
    std::condition_variable_any mHasJobs;
    std::deque<Job> mJobs;
    // Last, so that they end before what they use.
    std::vector<std::jthread> mWorkers;
};
