/*
 * Maps keys to regions, which lie either in the shared atlas or in textures made for one bitmap.
 * Find and Add stamp an entry with the current frame number, and BeginFrame raises that number
 * before it judges by age what to drop. The atlas is emptied only as a whole, since its packer
 * frees nothing singly, while own textures go one age at a time.
 */
#include "host/draw/TexturePool.h"

#include <algorithm>

namespace {

// What has not been drawn for this many frames is out of use.
constexpr long IdleFrames = 90;
// What has been drawn within this many is kept whatever the budget.
constexpr long BlinkFrames = 3;

glm::ivec2 SizeOf(const Bitmap& bitmap) { return {bitmap.Width(), bitmap.Height()}; }

}  // namespace

TexturePool::TexturePool(GraphicsDevice& device, AtlasShare atlas, size_t ownBudget)
    : mDevice(device),
      mAtlas(atlas),
      mPacker({0, atlas.top}, {atlas.size.x, atlas.bottom - atlas.top}),
      mOwnBudget(ownBudget) {}

TexturePool::~TexturePool() {
    for (const auto& [key, kept] : mKept) DeleteOwnTextures(kept);
}

template <class Predicate>
void TexturePool::DropIf(Predicate drop) {
    std::erase_if(mKept, [&](const auto& pair) {
        if (!drop(pair.second)) return false;
        DeleteOwnTextures(pair.second);
        return true;
    });
}

void TexturePool::BeginFrame() {
    ++mFrame;
    if (mOverflowed && IsAtlasMostlyStale()) ClearAtlas();
    // Each pass drops all entries of the oldest frame that have own textures. If even those were
    // drawn at most three frames ago, the pool stays over budget rather than make them anew all
    // the time.
    while (mOwnBytes > mOwnBudget) {
        long oldest = mFrame;
        for (const auto& [key, kept] : mKept)
            if (kept.ownBytes > 0) oldest = std::min(oldest, kept.lastUse);
        if (mFrame - oldest <= BlinkFrames) return;
        DropIf([oldest](const Kept& kept) { return kept.ownBytes > 0 && kept.lastUse == oldest; });
    }
}

void TexturePool::ClearAtlas() {
    // Entries that spilled into textures of their own go too, so that they get another try at the
    // atlas when next added.
    DropIf([](const Kept& kept) { return kept.wantsAtlas; });
    mPacker.Clear();
    mOverflowed = false;
}

// Starting the atlas afresh only pays if what is in use would leave room; else it would happen every frame.
bool TexturePool::IsAtlasMostlyStale() const {
    size_t inUse = 0;
    for (const auto& [key, kept] : mKept)
        if (mFrame - kept.lastUse <= IdleFrames) inUse += kept.atlasPixels;
    // A share of 3000 by 1000 is cleared once fewer than a million of its pixels are in use.
    return inUse < size_t(mAtlas.size.x) * (mAtlas.bottom - mAtlas.top) / 3;
}

TexturePool::Bytes TexturePool::BytesInUse() const {
    Bytes bytes;
    for (const auto& [key, kept] : mKept) {
        if (kept.lastUse != mFrame) continue;
        bytes.inAtlas += kept.atlasPixels * sizeof(Pixel);
        bytes.own += kept.ownBytes;
    }
    return bytes;
}

bool TexturePool::IsInUse(const std::string& key) const {
    const auto found = mKept.find(key);
    return found != mKept.end() && found->second.lastUse == mFrame;
}

const TexturePool::Entry* TexturePool::Find(const std::string& key) {
    const auto found = mKept.find(key);
    if (found == mKept.end()) return nullptr;
    found->second.lastUse = mFrame;
    return &found->second.entry;
}

TexturePool::Entry& TexturePool::Add(const std::string& key, std::span<const Bitmap> layers, Housing housing) {
    // Layers are appended, so a key must not be held already when it is added. The reference
    // outlives later additions, as an unordered_map does not move its elements.
    Kept& kept = mKept[key];
    kept.lastUse = mFrame;
    kept.wantsAtlas = housing == Housing::Atlas;
    for (const Bitmap& bitmap : layers) {
        const size_t pixels = size_t(bitmap.Width()) * bitmap.Height();
        std::optional<TextureRegion> region = kept.wantsAtlas ? PlaceInAtlas(bitmap) : std::nullopt;
        if (region) {
            kept.atlasPixels += pixels;
        } else {
            region = TextureRegion{mDevice.CreateTexture(SizeOf(bitmap), housing == Housing::OwnRepeating)};
            mDevice.WriteTexture(region->texture, {0, 0}, bitmap);
            kept.ownBytes += pixels * sizeof(Pixel);
            mOwnBytes += pixels * sizeof(Pixel);
        }
        kept.entry.layers.push_back(*region);
    }
    return kept.entry;
}

std::optional<TextureRegion> TexturePool::PlaceInAtlas(const Bitmap& bitmap) {
    const Bitmap framed = bitmap.WithRim();
    const std::optional<glm::ivec2> corner = mPacker.Place(SizeOf(framed));
    if (!corner) {
        mOverflowed = true;
        return std::nullopt;
    }
    mDevice.WriteTexture(mAtlas.texture, *corner, framed);
    const glm::vec2 size(mAtlas.size);
    // The region starts one pixel inside the framed copy, so filtering at its edge reads the rim,
    // not a neighbour.
    return TextureRegion{mAtlas.texture, glm::vec2(*corner + 1) / size, glm::vec2(SizeOf(bitmap)) / size};
}

void TexturePool::DeleteOwnTextures(const Kept& kept) {
    // One entry may have layers in both places, so each is checked.
    for (const TextureRegion& region : kept.entry.layers)
        if (region.texture != mAtlas.texture) mDevice.DeleteTexture(region.texture);
    mOwnBytes -= kept.ownBytes;
}
