// Arithmetic for balances and counters, which stop at the ends of their type instead of wrapping round.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

template <class T = int>
constexpr T Saturate(int64_t value) {
    return T(std::clamp<int64_t>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

constexpr int SaturatedProduct(int a, int b) { return Saturate(int64_t(a) * b); }

template <class T>
constexpr void Increase(T& counter, int64_t amount = 1) {
    counter = Saturate<T>(counter + amount);
}
