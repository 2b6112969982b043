/*
 * Maps a promotion record to its JSON keys, decodes its downloaded image and compares records.
 */
#include "framework/promo/PromoData.h"

#include "engine/assets/Fields.h"
#include "engine/base/Letters.h"
#include "engine/platform/Media.h"
#include "engine/platform/Platform.h"

inline namespace Corvane {

void PromoData::Fields(FieldList& fields) {
    fields.Add("game_name", game_name);
    fields.Add("location", location);
    fields.Add("max_stage", max_stage);
    fields.Add("width", width);
    fields.Add("height", height);
    fields.Add("videoUrl", videoUrl);
    fields.Add("imageUrl", imageUrl);
    fields.Add("promoUrl", promoUrl);
}

Sprite PromoData::GetImageTexture(bool cache) {
    Media* const media = GetPlatform().media;
    // A cached image wins; with no file or no media support the result is the empty sprite.
    if (mCacheTexture || ImageFileDownloaded.empty() || !media) return mCacheTexture;
    const Sprite image = media->DecodeImage(ImageFileDownloaded);
    // Without `cache`, the next call decodes the file again.
    if (cache) mCacheTexture = image;
    return image;
}

// Name, size, stage and downloaded files are left out, so records differing only in those are
// equal.
bool PromoData::operator==(const PromoData& other) const {
    return location == other.location && videoUrl == other.videoUrl && imageUrl == other.imageUrl &&
           promoUrl == other.promoUrl;
}

bool IsWebAddress(std::string_view address) {
    const std::string lower = ToLower(address);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

}  // namespace Corvane
