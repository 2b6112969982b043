// One advertisement for another game, as the remote promotion list gives it. The list is outside input.
#pragma once

#include <filesystem>
#include <string>

#include "engine/draw/Sprite.h"

class FieldList;

inline namespace Corvane {

struct PromoData {
    void Fields(FieldList& fields);

    bool IsValid() const { return !promoUrl.empty(); }
    // Empty without a downloaded picture that can be read.
    Sprite GetImageTexture(bool cache);
    bool operator==(const PromoData& other) const;

    std::string game_name;
    std::string location;
    // The stage that the player must have reached.
    int max_stage = 0;
    // The video's render target in pixels, as texts.
    std::string width, height;
    std::string videoUrl, imageUrl;
    // "game:" and a store id, or "link:" and a web address.
    std::string promoUrl;

    // Set only once the file is there, and never from the list.
    std::filesystem::path VideoFileDownloaded, ImageFileDownloaded;

private:
    Sprite mCacheTexture;
};

// Whether the address is http or https.
bool IsWebAddress(std::string_view address);

}  // namespace Corvane
