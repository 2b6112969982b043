// The game's two typefaces, through SDL2_ttf: it measures runs of text for the engine and inks them for the renderer.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/Typesetter.h"
#include "host/draw/Bitmap.h"

// A run in white, cropped to its ink and its outline.
struct InkedRun {
    Bitmap fill;
    Bitmap outline;  // as large as the fill, or empty
    // The bitmaps' top left corner from the left end of the baseline, in pixels, y up.
    int left = 0;
    int top = 0;
};

class Fonts final : public Typesetter {
public:
    // Sizes are honoured to this fraction of a pixel.
    static constexpr int SizeSteps = 8;

    // Throws std::runtime_error if a font is in none of the folders.
    explicit Fonts(const std::vector<std::filesystem::path>& assetFolders);
    ~Fonts() override;

    TypeMetrics Metrics(Typeface face) override;
    float Width(Typeface face, std::string_view text) override;
    InkedRun Ink(Typeface face, const std::string& text, float pixelSize, float outlinePixels);

private:
    struct Face;

    std::array<std::unique_ptr<Face>, 2> mFaces;
};
