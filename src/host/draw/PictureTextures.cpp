/*
 * Supplies the texture regions that a sprite is drawn from, and loads likely pictures ahead so
 * that drawing need not wait for them. Levels finds a file's picture in the pool or waits for its
 * reading; a sprite with pixels of its own gets a separate texture, rewritten when its size or
 * revision changes. ReadAhead takes in finished readings for about a millisecond, then requests
 * more within a budget. Both go through Request and TakeIn, with mReadings holding what is under
 * way, so a file is not read twice at once.
 */
#include "host/draw/PictureTextures.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/assets/Fields.h"

namespace {

using Housing = TexturePool::Housing;

constexpr float LargestAtlasSide = 512;
constexpr float LargestAtlasArea = 384 * 384;
constexpr std::chrono::milliseconds ReadAheadPerFrame{1};
constexpr size_t MostReadingsAhead = 3;
constexpr size_t MostLateReadsKept = 512;
// About what the atlas's share for pictures holds, given the gaps on its shelves.
constexpr size_t AtlasReadAheadBudget = 20 << 20;

Housing HousingOf(const Sprite& sprite) {
    if (sprite->repeats) return Housing::OwnRepeating;
    const Vec2 size = sprite->raster;
    // Both limits count: 512 x 288 has exactly the largest area and goes into the atlas, while 400
    // x 400 has short enough sides but too large an area.
    return std::max(size.x, size.y) <= LargestAtlasSide && size.x * size.y <= LargestAtlasArea ? Housing::Atlas
                                                                                               : Housing::Own;
}

// The halvings add a third at most.
size_t BytesOf(const Sprite& sprite) {
    const size_t bytes = size_t(sprite->raster.x * sprite->raster.y) * sizeof(Pixel);
    return PictureReader::IsScenery(sprite->raster) ? bytes : bytes * 4 / 3;
}

bool IsSolidWhite(const Bitmap& bitmap) {
    const std::span pixels(bitmap.Data(), size_t(bitmap.Width()) * bitmap.Height());
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel == Pixel{255, 255, 255, 255}; });
}

}  // namespace

PictureTextures::PictureTextures(GraphicsDevice& device, TexturePool::AtlasShare atlas, TextureRegion white)
    : mDevice(device), mWhite(white), mPool(device, atlas, OwnBudget) {}

PictureTextures::~PictureTextures() {
    for (const auto& [picture, live] : mLive) mDevice.DeleteTexture(live.region.texture);
}

size_t PictureTextures::OwnBytes() const {
    size_t bytes = mPool.OwnBytes();
    for (const auto& [picture, live] : mLive) bytes += size_t(live.raster.x * live.raster.y) * sizeof(Pixel);
    return bytes;
}

void PictureTextures::BeginFrame() {
    mPool.BeginFrame();
    std::erase_if(mLive, [this](const auto& pair) {
        // The map's own key is the last holder, so nobody else can draw this sprite again.
        const bool abandoned = pair.first.use_count() == 1;
        if (abandoned) mDevice.DeleteTexture(pair.second.region.texture);
        return abandoned;
    });
}

std::span<const TextureRegion> PictureTextures::Levels(const Sprite& sprite) {
    if (sprite->file.empty()) return LiveLevels(sprite);
    if (const TexturePool::Entry* kept = mPool.Find(sprite->file)) return kept->layers;
    const auto start = std::chrono::steady_clock::now();
    Request(sprite);
    const std::span<const TextureRegion> layers = TakeIn(sprite->file).layers;
    if (mLateReads.size() < MostLateReadsKept) {
        const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
        mLateReads.push_back({sprite->file, waited.count()});
    }
    return layers;
}

void PictureTextures::Request(const Sprite& sprite) {
    const std::string& file = sprite->file;
    if (!file.empty() && !mPool.Holds(file) && !mReadings.contains(file))
        mReadings.emplace(file, Reading{mReader.Read(file), HousingOf(sprite)});
}

// Takes the name by value, as TakeInFinished passes the key of the very entry that is extracted
// here. Extracting first also means that a failed reading is not left behind.
const TexturePool::Entry& PictureTextures::TakeIn(std::string file) {
    Reading reading = std::move(mReadings.extract(file).mapped());
    std::vector<Bitmap> levels;
    try {
        levels = reading.levels.get();
    } catch (const std::runtime_error& error) {
        // It was found among the content, so the content is damaged.
        throw ContentError::Damaged(file, fmt::format("cannot read the picture: {}", error.what()));
    }
    if (levels.empty() || !IsSolidWhite(levels.front())) return mPool.Add(file, levels, reading.housing);
    // A plain white picture gets no texture of its own: its entry points at the shared white
    // region, and later lookups find it in the pool.
    TexturePool::Entry& white = mPool.Add(file, {}, reading.housing);
    white.layers = {mWhite};
    return white;
}

std::span<const TextureRegion> PictureTextures::LiveLevels(const Sprite& sprite) {
    const glm::ivec2 size(sprite->raster);
    const int bytesPerRow = size.x * int(sizeof(Pixel));
    // Too few pixels for the stated size, as when 100 x 50 comes with less than 20000 bytes, gives
    // no levels rather than a read past the end.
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

void PictureTextures::ReadAhead(std::span<const Sprite> likely) {
    TakeInFinished();
    // Clearing the atlas costs a frame, so it is done only as a screen or a battle opens, and at most once for each.
    if (!std::ranges::equal(likely, mLikely)) {
        mLikely.assign(likely.begin(), likely.end());
        mMayClearAtlas = true;
    }
    if (mPool.HasOverflowed() && std::exchange(mMayClearAtlas, false)) mPool.ClearAtlas();

    // What this frame drew is kept however much is read ahead, so it has the first share of the budget.
    auto [atlasBytes, ownBytes] = mPool.BytesInUse();
    // Walks from the end, so the last of the likely sprites get the budget first. Sizes are added
    // even for pictures already held or refused, so once a share is used up, nothing further of
    // that housing is requested.
    for (auto sprite = likely.rbegin(); sprite != likely.rend(); ++sprite) {
        // Its bytes are already in the totals from BytesInUse.
        if (mPool.IsInUse((*sprite)->file)) continue;
        const bool inAtlas = HousingOf(*sprite) == Housing::Atlas;
        size_t& bytes = inAtlas ? atlasBytes : ownBytes;
        bytes += BytesOf(*sprite);
        // Finding it counts as a use, or it would be dropped and read again in turns.
        if (bytes > (inAtlas ? AtlasReadAheadBudget : OwnBudget) || mPool.Find((*sprite)->file)) continue;
        if (mReadings.size() < MostReadingsAhead && !(inAtlas && mPool.HasOverflowed())) Request(*sprite);
    }
    // With no reading under way, the permission to clear lapses until the list of likely sprites
    // changes.
    if (mReadings.empty()) mMayClearAtlas = false;
}

void PictureTextures::TakeInFinished() {
    const auto isFinished = [](const auto& pair) {
        return pair.second.levels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    const auto deadline = std::chrono::steady_clock::now() + ReadAheadPerFrame;
    // The clock is checked after each picture, so one finished picture is taken in however long
    // that lasts. TakeIn removes the entry, so the search starts anew each time.
    do {
        const auto finished = std::ranges::find_if(mReadings, isFinished);
        if (finished == mReadings.end()) return;
        TakeIn(finished->first);
    } while (std::chrono::steady_clock::now() < deadline);
}
