// Splits rich text at its tags. Anything that is no well-formed <color>, <size> or <sprite> tag stays as text.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

// Text in one style, or one icon. It points into the text it was parsed from.
struct RichSpan {
    std::string_view text;
    std::optional<int> icon;
    std::optional<Color> color;
    std::optional<float> size;
};

std::vector<RichSpan> ParseRichText(std::string_view text);
