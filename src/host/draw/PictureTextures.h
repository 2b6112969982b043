// The pictures on the graphics device. Most are kept at their raster size and at every half of that, and the
// renderer picks among these itself: plain bilinear filtering is all that software GL has time for.
#pragma once

#include <map>
#include <utility>

#include "engine/draw/Sprite.h"
#include "host/draw/PictureReader.h"
#include "host/draw/TexturePool.h"

class PictureTextures {
public:
    // A fight needs its arena, its HUD, the figures of both fighters, the art of their skills and the next ad at hand.
    static constexpr size_t OwnBudget = 46 << 20;

    // A picture that is solid white all over is given the region `white`.
    PictureTextures(GraphicsDevice& device, TexturePool::AtlasShare atlas, TextureRegion white);
    ~PictureTextures();

    void BeginFrame();
    // Largest first; valid for this frame. Empty for a file that cannot be read, which is logged once.
    std::span<const TextureRegion> Levels(const Sprite& sprite);

    // Begins to read a picture unless it is there, so that several that are missing are read side by side.
    void Request(const Sprite& sprite);
    // Keeps as many of the latest of these at hand as there is room for beside what was drawn this frame. It takes a
    // few milliseconds at most.
    void ReadAhead(std::span<const Sprite> likely);

    // A picture that was not at hand when it was first drawn, and how long the frame waited for it.
    struct LateRead {
        std::string file;
        double waitedSeconds = 0;
    };
    // Those since this was last asked; the oldest few hundred, if it is never asked.
    std::vector<LateRead> TakeLateReads() { return std::exchange(mLateReads, {}); }
    // Of the textures of their own, pictures filled by the game among them.
    size_t OwnBytes() const;

private:
    // A picture that the game fills itself, such as a frame of video.
    struct Live {
        TextureRegion region;
        Vec2 raster;
        uint64_t revision = 0;
    };

    struct Reading {
        PictureReader::Levels levels;
        TexturePool::Housing housing;
    };

    // Waits for the reading to end.
    const TexturePool::Entry& TakeIn(std::string file);
    void TakeInFinished();
    std::span<const TextureRegion> LiveLevels(const Sprite& sprite);

    GraphicsDevice& mDevice;
    TextureRegion mWhite;
    TexturePool mPool;
    PictureReader mReader;
    std::map<std::string, Reading> mReadings;
    std::vector<Sprite> mLikely;
    bool mMayClearAtlas = false;
    std::map<std::shared_ptr<const Picture>, Live> mLive;
    std::vector<LateRead> mLateReads;
};
