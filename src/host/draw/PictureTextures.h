// The pictures on the graphics device. Each is kept at its full raster size and at every half of that, and the
// renderer picks among these itself: plain bilinear filtering is all that software GL has time for.
#pragma once

#include <deque>
#include <map>

#include "engine/draw/Sprite.h"
#include "host/draw/TexturePool.h"

class PictureTextures {
public:
    PictureTextures(GraphicsDevice& device, TexturePool::AtlasShare atlas);
    ~PictureTextures();

    void BeginFrame();
    // Largest first; valid for this frame. Empty for a file that cannot be read, which is logged once.
    std::span<const TextureRegion> Levels(const Sprite& sprite);

    // Queues pictures that will be drawn soon, and reads a few milliseconds' worth of the queue.
    void ReadAhead(std::vector<Sprite> coming);

private:
    // A picture that the game fills itself, such as a frame of video.
    struct Live {
        TextureRegion region;
        Vec2 raster;
        uint64_t revision = 0;
    };

    std::span<const TextureRegion> LiveLevels(const Sprite& sprite);

    GraphicsDevice& mDevice;
    TexturePool mPool;
    std::deque<Sprite> mComing;
    std::map<std::shared_ptr<const Picture>, Live> mLive;
};
