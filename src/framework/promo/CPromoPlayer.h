// Shows a promotion for its location in the image on its own object, and turns a tap on it into a store visit or
// a web link. With nothing to show it is invisible and takes no touches.
#pragma once

#include "framework/promo/VideoHandler.h"

class Button;

inline namespace Corvane {

class CPromoPlayer : public Component {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void Play();
    virtual void Stop();
    virtual void OnPlayFinished();
    virtual void OnClicked();

    static void HandlePromoShown(const std::string& urlData, const std::string& location);
    static void HandlePromoClicked(const std::string& urlData, const std::string& location);
    static void CrossPromoteImpresstion(const std::string& promotedAppID, const std::string& campaign);
    static void TrackAndOpenStore(const std::string& promoteAppID, const std::string& campaign);

    std::string location;
    bool sound = false;
    bool loop = false;
    bool autoPlay = false;
    bool freeWhenClose = true;
    // With both parts above 0, one render target of this size serves every video.
    Vec2 cacheRenderTextureSize;

private:
    void SetShown(bool shown);

    std::unique_ptr<VideoHandler> mVideoHandler;
    Ref<Image> mRawImage;
    Ref<Button> mLinkButton;
    RenderTarget mRenderTextureCache;
};

}  // namespace Corvane
