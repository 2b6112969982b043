// The game's named colours. Content and rich text may use a name wherever a colour is expected.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Math.h"

namespace Colors {
inline constexpr Color Ink = Color::Hex(0x12101c);
inline constexpr Color Panel = Color::Hex(0x221d3a);
inline constexpr Color Edge = Color::Hex(0x4b4278);
inline constexpr Color Paper = Color::Hex(0xfff4e0);
inline constexpr Color Amber = Color::Hex(0xffb52e);
inline constexpr Color Cyan = Color::Hex(0x35d6ff);
inline constexpr Color Red = Color::Hex(0xff4d5e);
inline constexpr Color Green = Color::Hex(0x58e08a);
inline constexpr Color Violet = Color::Hex(0xb57bff);
}  // namespace Colors

// Reads "#rgb", "#rrggbb", "#rrggbbaa" or a lower-case name, each with an optional alpha: "amber 0.5".
std::optional<Color> ParseColor(std::string_view text);
