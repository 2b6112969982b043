// Decodes picture files on a few threads of its own, in the order in which they are asked for.
#pragma once

#include <glm/vec2.hpp>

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

    // A picture this wide is scenery: it is seen at about its own size, and its halvings would only cost memory.
    static bool IsScenery(glm::vec2 raster) { return raster.x >= SceneryWidth; }

    Levels Read(std::string file);

private:
    static constexpr float SceneryWidth = 1500;

    using Job = std::packaged_task<std::vector<Bitmap>()>;

    void Work(std::stop_token stop);

    std::mutex mMutex;
    std::condition_variable_any mHasJobs;
    std::deque<Job> mJobs;
    // Last, so that they end before what they use.
    std::vector<std::jthread> mWorkers;
};
