// Measures text. Measures scale exactly with the size and never depend on the window, so layout is the same
// whether or not anything is drawn.
#pragma once

#include <string_view>

enum class Typeface { Body, Title };

// As fractions of the type size; all positive.
struct TypeMetrics {
    float ascent = 0;
    float descent = 0;
    float capHeight = 0;
};

class Typesetter {
public:
    virtual ~Typesetter() = default;

    virtual TypeMetrics Metrics(Typeface face) = 0;
    // The advance of one run of UTF-8 text, kerning included, as a multiple of the type size.
    virtual float Width(Typeface face, std::string_view text) = 0;
};
