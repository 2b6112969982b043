/*
 * Splits text at its tags into spans that carry the innermost open color and size. Parse finds a
 * tag, and Obey either changes the stacks of open styles, names an icon, or refuses the tag, which
 * then stays in the text.
 */
#include "engine/ui/text/RichText.h"

#include <charconv>

#include "engine/base/Palette.h"

namespace {

constexpr int LargestNumber = 500;

// The whole text has to be a number from 0 to 500, so an empty text, "12px", "-1" and "501" all
// give nothing.
std::optional<int> ParseNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc{} || end != text.end() || number < 0 || number > LargestNumber) return {};
    return number;
}

template <class T>
std::optional<T> Innermost(const std::vector<T>& open) {
    return open.empty() ? std::optional<T>() : open.back();
}

class Parser {
public:
    std::vector<RichSpan> Parse(std::string_view text) {
        for (size_t open = text.find('<'); open != text.npos;) {
            const size_t close = text.find('>', open);
            // Taken before Obey changes the stacks; otherwise the text in front of a tag would get
            // the style that the tag opens.
            const RichSpan before = Span(text.substr(0, open));
            std::optional<int> icon;
            if (close == text.npos || !Obey(text.substr(open + 1, close - open - 1), icon)) {
                // The search resumes just after the refused '<'. In "a < b <size=20>c" the first
                // try reads " b <size=20" and fails, and the second finds the real tag.
                open = text.find('<', open + 1);
                continue;
            }
            if (open > 0) mSpans.push_back(before);
            // The empty span gives the icon the size and color in force.
            if (icon) mSpans.emplace_back(Span("")).icon = icon;
            text.remove_prefix(close + 1);
            open = text.find('<');
        }
        if (!text.empty()) mSpans.push_back(Span(text));
        return std::move(mSpans);
    }

private:
    RichSpan Span(std::string_view text) const { return {text, {}, Innermost(mColors), Innermost(mSizes)}; }

    bool Obey(std::string_view tag, std::optional<int>& icon) {
        const size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = equals == tag.npos ? "" : tag.substr(equals + 1);
        if (name == "color") return Open(mColors, ParseColor(value));
        if (name == "size") return Open(mSizes, ParseNumber(value));
        if (name == "/color") return Close(mColors);
        if (name == "/size") return Close(mSizes);
        if (name == "sprite") icon = ParseNumber(value);
        // Still empty for an unknown name or a bad number, so both are refused.
        return icon.has_value();
    }

    template <class T, class Value>
    static bool Open(std::vector<T>& open, const std::optional<Value>& value) {
        if (value) open.push_back(T(*value));
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& open) {
        // A closing tag with nothing open does nothing, yet is still removed from the text.
        if (!open.empty()) open.pop_back();
        return true;
    }

    std::vector<RichSpan> mSpans;
    std::vector<Color> mColors;
    std::vector<float> mSizes;
};

}  // namespace

std::vector<RichSpan> ParseRichText(std::string_view text) { return Parser().Parse(text); }
