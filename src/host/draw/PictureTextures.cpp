#include "host/draw/PictureTextures.h"

#include <chrono>

#include "engine/base/Log.h"

namespace {

using Housing = TexturePool::Housing;

constexpr float LargestAtlasSide = 512;
constexpr int SmallestLevelSide = 4;
constexpr size_t OwnTextureBudget = 40 << 20;
constexpr std::chrono::milliseconds ReadAheadPerFrame{3};

Housing HousingOf(const Sprite& sprite) {
    if (sprite->repeats) return Housing::OwnRepeating;
    return std::max(sprite->raster.x, sprite->raster.y) <= LargestAtlasSide ? Housing::Atlas : Housing::Own;
}

std::vector<Bitmap> ReadLevels(const std::string& file) {
    std::vector<Bitmap> levels;
    try {
        levels.push_back(Bitmap::Load(file));
        while (std::max(levels.back().Width(), levels.back().Height()) > SmallestLevelSide)
            levels.push_back(levels.back().Halved());
    } catch (const std::runtime_error& error) {
        Log::Error("Cannot read the picture {}", error.what());
    }
    return levels;
}

}  // namespace

PictureTextures::PictureTextures(GraphicsDevice& device, TexturePool::AtlasShare atlas)
    : mDevice(device), mPool(device, atlas, OwnTextureBudget) {}

PictureTextures::~PictureTextures() {
    for (const auto& [picture, live] : mLive) mDevice.DeleteTexture(live.region.texture);
}

void PictureTextures::BeginFrame() {
    mPool.BeginFrame();
    std::erase_if(mLive, [this](const auto& pair) {
        const bool abandoned = pair.first.use_count() == 1;
        if (abandoned) mDevice.DeleteTexture(pair.second.region.texture);
        return abandoned;
    });
}

std::span<const TextureRegion> PictureTextures::Levels(const Sprite& sprite) {
    if (sprite->file.empty()) return LiveLevels(sprite);
    if (const TexturePool::Entry* kept = mPool.Find(sprite->file)) return kept->layers;
    return mPool.Add(sprite->file, ReadLevels(sprite->file), HousingOf(sprite)).layers;
}

std::span<const TextureRegion> PictureTextures::LiveLevels(const Sprite& sprite) {
    const glm::ivec2 size(sprite->raster);
    const int bytesPerRow = size.x * int(sizeof(Pixel));
    if (size.x <= 0 || size.y <= 0 || sprite->pixels.size() < size_t(bytesPerRow) * size.y) return {};

    Live& live = mLive[sprite.Shared()];
    const bool resized = live.raster != sprite->raster;
    if (resized) {
        if (live.region.texture) mDevice.DeleteTexture(live.region.texture);
        live.region.texture = mDevice.CreateTexture(size, sprite->repeats);
        live.raster = sprite->raster;
    }
    if (resized || live.revision != sprite->revision) {
        mDevice.WriteTexture(live.region.texture, {0, 0},
                             Bitmap::FromStraightAlpha(sprite->pixels.data(), size.x, size.y, bytesPerRow));
        live.revision = sprite->revision;
    }
    return {&live.region, 1};
}

void PictureTextures::ReadAhead(std::vector<Sprite> coming) {
    // The newest first: they belong to the screen that is opening.
    mComing.insert(mComing.begin(), coming.begin(), coming.end());
    const auto deadline = std::chrono::steady_clock::now() + ReadAheadPerFrame;
    for (; !mComing.empty() && std::chrono::steady_clock::now() < deadline; mComing.pop_front())
        if (mPool.HasRoomToSpare(HousingOf(mComing.front()))) Levels(mComing.front());
}
