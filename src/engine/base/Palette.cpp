/*
 * Turns the text of a colour into a `Color`. `ParseColor` takes alpha factors off the end one by
 * one, then reads what is left as hex digits or looks it up in the table of names. A failure at
 * any step makes the whole result empty.
 */
#include "engine/base/Palette.h"

#include <charconv>
#include <utility>

namespace {

constexpr std::pair<std::string_view, Color> Named[] = {
    {"white", Colors::White},
    {"grey", Colors::Grey},
    {"black", Colors::Black},
    {"clear", Colors::Clear},
    {"ink", Colors::Ink},
    {"panel", Colors::Panel},
    {"edge", Colors::Edge},
    {"paper", Colors::Paper},
    {"amber", Colors::Amber},
    {"cyan", Colors::Cyan},
    {"red", Colors::Red},
    {"green", Colors::Green},
    {"violet", Colors::Violet},
    {"orange", Color::Hex(0xff9a2e)},
    {"yellow", Color::Hex(0xffe45c)},
    {"muted", Color::Hex(0xb9b0e0)},
};

template <class T, class... Base>
bool ParseWhole(std::string_view text, T& value, Base... base) {
    // Reading stops at the first character that doesn't fit, so without the check of `end`, "12x"
    // would pass as 12.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value, base...);
    return error == std::errc{} && end == text.end();
}

std::optional<Color> ParseHex(std::string_view digits) {
    unsigned value = 0;
    if (!ParseWhole(digits, value, 16)) return {};
    switch (digits.size()) {
        // A single digit runs from 0 to 15, so "#f80" equals "#ff8800": 8 / 15 is the same as 136
        // / 255.
        case 3: return Color{float(value >> 8) / 15, float(value >> 4 & 15) / 15, float(value & 15) / 15};
        case 6: return Color::Hex(value);
        case 8: return Color::Hex(value >> 8, float(value & 255) / 255);
        default: return {};
    }
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
    if (const size_t space = text.rfind(' '); space != text.npos) {
        // Splitting at the last space and recursing makes alphas multiply: "red 0.5 0.5" ends at
        // 0.25. Two spaces in a row leave an empty number, which fails.
        const std::optional<Color> color = ParseColor(text.substr(0, space));
        float alpha = 1;
        if (!color || !ParseWhole(text.substr(space + 1), alpha)) return {};
        return color->WithAlpha(color->a * alpha);
    }
    if (text.starts_with('#')) return ParseHex(text.substr(1));
    for (const auto& [name, color] : Named)
        if (name == text) return color;
    return {};
}
