/*
 * Pairs the widget's sprite with the render target of a video player, so that the promotion's
 * video shows there. The constructor does all the setup, and the other methods pass calls on to
 * what it found. Without a downloaded video there is no player, so volume and play calls do
 * nothing. Close drops the references, after which those calls change nothing either.
 */
#include "framework/promo/VideoHandler.h"

#include "engine/base/Parse.h"
#include "engine/ui/Image.h"

inline namespace Corvane {

namespace {

// None, which stands for the video's own size, when the promotion gives no usable one.
RenderTarget TargetFor(const PromoData& data) {
    // A text that is no number counts as 0, so "640" and "abc" give 640 and 0, and thus no target.
    const int width = ParseNumber<int>(data.width).value_or(0), height = ParseNumber<int>(data.height).value_or(0);
    return width > 0 && height > 0 ? MakeRenderTarget(width, height) : nullptr;
}

// A player that was switched off is on its way out of the object.
Ref<VideoPlayer> PlayerOn(Object& object) {
    for (const Ref<VideoPlayer>& player : object.GetComponentsInChildren<VideoPlayer>())
        if (player->IsEnabled() && &player->Obj() == &object) return player;
    return object.AddComponent<VideoPlayer>();
}

}  // namespace

VideoHandler::VideoHandler(Ref<Image> holder, std::shared_ptr<PromoData> data, Action endCallback, RenderTarget target)
    : VideoData(std::move(data)), mVideoHolder(holder) {
    if (!VideoData->VideoFileDownloaded.empty()) {
        mVideoPlayer = PlayerOn(holder->Obj());
        mHasVideo = mVideoPlayer->Open(VideoData->VideoFileDownloaded, target ? target : TargetFor(*VideoData));
        // The player's own target replaces the caller's, which may have been none.
        if (mHasVideo) target = mVideoPlayer->Target();
        if (endCallback) mVideoPlayer->Ended.Subscribe(this, std::move(endCallback));
    }
    holder->sprite = Sprite(target);
}

void VideoHandler::SetVolume(float volume) {
    if (mVideoPlayer) mVideoPlayer->SetVolume(volume);
}

void VideoHandler::PlayVideo(bool loop) {
    if (mVideoPlayer) mVideoPlayer->Play(loop);
}

bool VideoHandler::ShowImage(bool cache) {
    const Sprite image = VideoData ? VideoData->GetImageTexture(cache) : Sprite();
    if (image) mVideoHolder->sprite = image;
    return bool(image);
}

void VideoHandler::Close(bool freePlayer, bool freeRenderTexture) {
    if (mVideoPlayer) {
        mVideoPlayer->Stop();
        mVideoPlayer->Ended.Unsubscribe(this);
        // Switching it off matters because PlayerOn passes over such players, so a handler made
        // next on this widget does not take up the one being removed. A player that is kept stays
        // enabled and can be reused.
        mVideoPlayer->SetEnabled(!freePlayer);
        if (freePlayer) mVideoPlayer->Remove();
    }
    if (freeRenderTexture && mVideoHolder) mVideoHolder->sprite = {};
    VideoData = nullptr;
    mVideoHolder = nullptr;
    mVideoPlayer = nullptr;
    mHasVideo = false;
}

}  // namespace Corvane
