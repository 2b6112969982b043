/*
 * Plays one promotion at a time through a handler it owns. Play asks CPromoManager for a handler,
 * shows the video or else the image, and reports the impression; Stop hides and closes it. The end
 * of a video that does not loop leads to OnPlayFinished, which falls back to the image. Image and
 * button are switched together, so what cannot be seen cannot be tapped.
 */
#include "framework/promo/CPromoPlayer.h"

#include "engine/assets/Fields.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/promo/CPromoManager.h"
#include "services/Services.h"
#include "services/analytics/AnalyticsService.h"

inline namespace Corvane {

REGISTER_COMPONENT(CPromoPlayer);

namespace {
constexpr std::string_view GamePrefix = "game:";
constexpr std::string_view LinkPrefix = "link:";
}  // namespace

void CPromoPlayer::Fields(FieldList& fields) {
    fields.Add("location", location);
    fields.Add("sound", sound);
    fields.Add("loop", loop);
    fields.Add("autoPlay", autoPlay);
    fields.Add("freeWhenClose", freeWhenClose);
    fields.Add("cacheRenderTextureSize", cacheRenderTextureSize);
}

void CPromoPlayer::Awake() {
    mRawImage = GetComponent<Image>();
    mLinkButton = GetComponent<Button>();
    mLinkButton->onClick.Subscribe(this, &CPromoPlayer::OnClicked);
    SetShown(false);
}

void CPromoPlayer::OnEnable() {
    if (autoPlay) Play();
}

void CPromoPlayer::OnDisable() {
    // Without autoPlay, whoever called Play must also call Stop.
    if (autoPlay) Stop();
}

void CPromoPlayer::Play() {
    SetShown(false);
    if (mVideoHandler) mVideoHandler->Close(false, false);
    // Made once and reused, so a changed size has no effect until Stop drops the target.
    if (!mRenderTextureCache && cacheRenderTextureSize.x > 0 && cacheRenderTextureSize.y > 0)
        mRenderTextureCache =
            MakeRenderTarget(RoundToInt(cacheRenderTextureSize.x), RoundToInt(cacheRenderTextureSize.y));

    const Action finished = [this] { OnPlayFinished(); };
    // A looping video gets no end callback, so the image never takes over from it.
    mVideoHandler = CPromoManager::I().PlayVideo(mRawImage, location, loop ? nullptr : finished, mRenderTextureCache);
    // No promotion is ready here; the player stays hidden and taps find no handler.
    if (!mVideoHandler) return;

    mVideoHandler->SetVolume(sound ? 1 : 0);
    if (mVideoHandler->HasVideo())
        mVideoHandler->PlayVideo(loop);
    else if (!mVideoHandler->ShowImage(false))
        return;
    SetShown(true);
    HandlePromoShown(mVideoHandler->VideoData->promoUrl, location);
}

void CPromoPlayer::Stop() {
    SetShown(false);
    // The member is emptied before Close, so OnPlayFinished finds no handler if it is reached
    // meanwhile.
    if (const auto handler = std::exchange(mVideoHandler, nullptr)) handler->Close(freeWhenClose, freeWhenClose);
    if (freeWhenClose) mRenderTextureCache = nullptr;
}

void CPromoPlayer::OnPlayFinished() {
    if (mVideoHandler && mVideoHandler->HasImage() && mVideoHandler->ShowImage(false)) SetShown(true);
}

void CPromoPlayer::OnClicked() {
    if (mVideoHandler) HandlePromoClicked(mVideoHandler->VideoData->promoUrl, location);
}

void CPromoPlayer::HandlePromoShown(const std::string& urlData, const std::string& location) {
    // Only "game:" promotions count impressions: "game:abc" records "abc", with the location as
    // the campaign.
    if (urlData.starts_with(GamePrefix)) CrossPromoteImpresstion(urlData.substr(GamePrefix.size()), location);
}

void CPromoPlayer::HandlePromoClicked(const std::string& urlData, const std::string& location) {
    // The prefix decides the action. A "link:" target opens only if it is an http or https
    // address, and other text does nothing.
    if (urlData.starts_with(GamePrefix))
        TrackAndOpenStore(urlData.substr(GamePrefix.size()), location);
    else if (urlData.starts_with(LinkPrefix) && IsWebAddress(urlData.substr(LinkPrefix.size())))
        GetPlatform().device.OpenUrl(urlData.substr(LinkPrefix.size()));
}

void CPromoPlayer::CrossPromoteImpresstion(const std::string& promotedAppID, const std::string& campaign) {
    Services::Get().attribution->RecordPromoImpression(promotedAppID, campaign);
}

void CPromoPlayer::TrackAndOpenStore(const std::string& promoteAppID, const std::string& campaign) {
    Services::Get().attribution->RecordPromoClickAndOpenStore(promoteAppID, campaign);
}

void CPromoPlayer::SetShown(bool shown) {
    mRawImage->SetEnabled(shown);
    mLinkButton->SetEnabled(shown);
}

}  // namespace Corvane
