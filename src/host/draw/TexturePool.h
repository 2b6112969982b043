// Keeps bitmaps on the graphics device by key. Small ones share a part of an atlas, and so a draw call; the rest
// get textures of their own. Whatever is dropped to make room is simply added again by whoever misses it.
#pragma once

#include <span>
#include <string>
#include <unordered_map>

#include "host/draw/GraphicsDevice.h"
#include "host/draw/ShelfPacker.h"

// Where a bitmap lies in a texture.
struct TextureRegion {
    // From coordinates that run from 0 to 1 over the bitmap, from its bottom left.
    glm::vec2 Map(glm::vec2 uv) const { return corner + extent * glm::vec2(uv.x, 1 - uv.y); }
    bool operator==(const TextureRegion&) const = default;

    TextureId texture = 0;
    glm::vec2 corner{0, 0};
    glm::vec2 extent{1, 1};
};

class TexturePool {
public:
    // A texture, of which this pool may fill the rows from `top` to `bottom`.
    struct AtlasShare {
        TextureId texture;
        glm::ivec2 size;
        int top;
        int bottom;
    };

    enum class Housing { Atlas, Own, OwnRepeating };

    struct Entry {
        std::vector<TextureRegion> layers;
        // For the caller: what the layers cover, in a space of its choosing.
        glm::vec2 origin{};
        glm::vec2 size{};
    };

    // Own textures are dropped, the longest unused first, while they take more than `ownBudget` bytes.
    TexturePool(GraphicsDevice& device, AtlasShare atlas, size_t ownBudget);
    TexturePool(const TexturePool&) = delete;
    ~TexturePool();

    // The only moments at which entries are dropped. Neither may come while a frame is being batched.
    void BeginFrame();
    void ClearAtlas();

    // Whether something has not fitted into the atlas since it was last cleared.
    bool HasOverflowed() const { return mOverflowed; }
    bool Holds(const std::string& key) const { return mKept.contains(key); }
    // Of the textures of its own, not of its share of the atlas.
    size_t OwnBytes() const { return mOwnBytes; }
    struct Bytes {
        size_t inAtlas = 0;
        size_t own = 0;
    };
    // What has been found or added since the last BeginFrame.
    Bytes BytesInUse() const;
    bool IsInUse(const std::string& key) const;
    // Counts as a use.
    const Entry* Find(const std::string& key);
    // What no longer fits into the atlas gets its own textures.
    Entry& Add(const std::string& key, std::span<const Bitmap> layers, Housing housing);

private:
    struct Kept {
        Entry entry;
        long lastUse = 0;
        size_t atlasPixels = 0;
        size_t ownBytes = 0;
        bool wantsAtlas = false;
    };

    std::optional<TextureRegion> PlaceInAtlas(const Bitmap& bitmap);
    bool IsAtlasMostlyStale() const;
    void DeleteOwnTextures(const Kept& kept);
    template <class Predicate>
    void DropIf(Predicate drop);

    GraphicsDevice& mDevice;
    AtlasShare mAtlas;
    ShelfPacker mPacker;
    std::unordered_map<std::string, Kept> mKept;
    size_t mOwnBudget;
    size_t mOwnBytes = 0;
    long mFrame = 0;
    bool mOverflowed = false;
};
