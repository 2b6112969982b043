// The parameters of an analytics event, in the order they were given: {{"stage", 3}, {"mode", GameMode::STORY}}.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Names.h"

inline namespace Corvane {

// A text or a number. An enumerator goes by its name, and a truth value as "True" or "False".
struct TrackingValue {
    template <std::convertible_to<std::string_view> T>
    TrackingValue(const T& text) : value(std::string(text)) {}
    template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
    TrackingValue(E enumerator) : TrackingValue(EnumName(enumerator)) {}
    TrackingValue(bool truth) : TrackingValue(truth ? "True" : "False") {}
    TrackingValue(float number) : value(number) {}
    TrackingValue(double number) : value(number) {}
    TrackingValue(int number) : value(number) {}
    TrackingValue(int64_t number) : value(number) {}

    std::string Text() const;
    Json AsJson() const;

    std::variant<std::string, float, double, int, int64_t> value;
};

class TrackingParams {
public:
    struct Entry {
        std::string key;
        TrackingValue value;
    };

    TrackingParams() = default;
    TrackingParams(std::initializer_list<Entry> entries) : mEntries(entries) {}

    // Replaces or appends.
    void Set(std::string_view key, TrackingValue value);
    void SetUnlessEmpty(std::string_view key, const std::string& text);
    // Null when the key is absent.
    const TrackingValue* Find(std::string_view key) const;
    // A copy with `extra` set over it.
    TrackingParams With(const TrackingParams& extra) const;

    auto begin() const { return mEntries.begin(); }
    auto end() const { return mEntries.end(); }

private:
    std::vector<Entry> mEntries;
};

}  // namespace Corvane
