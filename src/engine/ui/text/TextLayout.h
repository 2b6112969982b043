// Breaks rich text into lines and places its runs and icons.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/platform/Typesetter.h"

struct TextStyle {
    Typeface face;
    float size;
    float lineSpacing;
    float sizeTagScale;
    // 0 sets the lines flush left, 1 flush right.
    float alignX;

    bool operator==(const TextStyle&) const = default;
};

struct TextLayout {
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();

    // A run of text, or an icon.
    struct Piece {
        std::string text;
        Sprite icon;
        std::optional<Color> color;
        float size = 0;
        // From the block's top left corner to the left end of a run's baseline, or to an icon's bottom left.
        Vec2 position;
        float width = 0;
    };

    static TextLayout Of(std::string_view richText, const TextStyle& style, float wrapWidth = Unbounded);
    static std::string WithoutTags(std::string_view richText);

    std::vector<Piece> pieces;
    Vec2 size;
    // What the whole block is drawn at.
    float scale = 1;
};
