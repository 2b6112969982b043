// Shows one promotion on one image widget: its video through a player on the widget's object, or its picture.
#pragma once

#include "engine/media/VideoPlayer.h"
#include "framework/promo/PromoData.h"

class Image;

inline namespace Corvane {

class VideoHandler : public Tracked {
public:
    // Without a render target, one of the promotion's size is made.
    VideoHandler(Ref<Image> holder, std::shared_ptr<PromoData> data, Action endCallback, RenderTarget target);

    // A downloaded video that cannot be read counts as none.
    bool HasVideo() const { return mHasVideo; }
    bool HasImage() const { return VideoData && !VideoData->ImageFileDownloaded.empty(); }
    bool IsPlaying() const { return mHasVideo && mVideoPlayer && mVideoPlayer->IsPlaying(); }

    void SetVolume(float volume);
    void PlayVideo(bool loop);
    // False when the picture cannot be read; the widget then keeps what it shows.
    bool ShowImage(bool cache);
    // The video's sound belongs to its player, and goes with it.
    void Close(bool freePlayer, bool freeRenderTexture);

    std::shared_ptr<PromoData> VideoData;

private:
    Ref<Image> mVideoHolder;
    Ref<VideoPlayer> mVideoPlayer;
    bool mHasVideo = false;
};

}  // namespace Corvane
