// Seeded random numbers that are the same on every platform.
#pragma once

#include <cstdint>
#include <iterator>

class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0) : mState(seed) {}

    uint64_t Next();
    // From 0 up to, not including, 1.
    float Value();
    // From `min` up to, not including, `max`; `min` when the range is empty.
    int Range(int min, int max);
    // Between the two, in either order.
    float Range(float from, float to) { return from + (to - from) * Value(); }

private:
    uint64_t mState;
};

// The run's source, for the game's rules. Decoration draws from `Cosmetic`, so that retouching an effect
// never changes the outcome of a seeded game.
namespace Random {

RandomSource& Rules();
RandomSource& Cosmetic();

inline float Value() { return Rules().Value(); }
inline int Range(int min, int max) { return Rules().Range(min, max); }
inline float Range(float from, float to) { return Rules().Range(from, to); }

// Throws on an empty list.
template <class List>
auto Pick(const List& list) {
    return list.at(Range(0, int(std::size(list))));
}

}  // namespace Random
