/*
 * Every reader here goes through one template that trims the text, converts it and then insists
 * that the whole of it was used; a failure comes back as an empty optional.
 */
#include "data/remote/NumberText.h"

#include <charconv>
#include <cmath>

#include "framework/core/Utility.h"

namespace {

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(Blanks);
    if (first == text.npos) return {};
    text = text.substr(first, text.find_last_not_of(Blanks) + 1 - first);
    // std::from_chars takes a minus but no plus, so one plus is dropped. "+-5" keeps its plus and
    // fails, rather than reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12abc" fails because the conversion stops at the "a". For floats, "inf" and "nan" convert,
    // so they need the finite test.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return {};
    return value;
}

}  // namespace

std::optional<int> ParseInteger(std::string_view text) { return ParseNumber<int>(text); }

std::optional<float> ParseDecimal(std::string_view text) { return ParseNumber<float>(text); }

std::optional<std::vector<int>> ParseIntegers(std::string_view text, int least) {
    std::vector<int> numbers;
    for (const std::string& item : Utility::Split(text, ';')) {
        const std::optional<int> number = ParseInteger(item);
        if (!number || *number < least) return {};
        numbers.push_back(*number);
    }
    if (numbers.empty()) return {};
    return numbers;
}
