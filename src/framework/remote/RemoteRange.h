// The values that a remote number may take. One outside them, or no number at all, is ignored and the value in
// force stays, so that no remote text can make a wait, a count or a lock last for ever.
#pragma once

#include <optional>

inline namespace Corvane {

template <class T>
struct RemoteRange {
    T least, most;

    // False for a NaN too.
    constexpr bool Holds(T value) const { return least <= value && value <= most; }
    constexpr std::optional<T> Within(std::optional<T> value) const {
        return value && Holds(*value) ? value : std::nullopt;
    }
};

}  // namespace Corvane
